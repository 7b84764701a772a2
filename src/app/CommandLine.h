// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>
#include <QStringList>

struct ProgramFolders;

// The program's own command line: "--help" and "--version", answered in German on standard
// output without opening a window, and a picture file to open at start (as a file manager's
// "Open with" passes it). Qt's own options (for example "-platform offscreen") are Qt's.
namespace CommandLine {

enum class Request { Run, Help, Version };

// `arguments` without the program's name.
Request parse(const QStringList& arguments);

// The picture file to open at start: the first argument that is no option, or the first after
// "--"; empty when there is none. `arguments` as Qt leaves them, without the program's name.
QString pictureFile(const QStringList& arguments);

QString helpText(const ProgramFolders& folders);
// The version on the first line, then the licence and that there is no warranty.
QString versionText(const QString& version);

} // namespace CommandLine
