#pragma once

#include <QString>
#include <QStringList>

struct ProgramFolders;

// The program's own command line: "--help" and "--version", answered in German on standard
// output without opening a window. Every other argument is left to Qt (for example
// "-platform offscreen") and otherwise ignored.
namespace CommandLine {

enum class Request { Run, Help, Version };

// `arguments` without the program's name.
Request parse(const QStringList& arguments);

QString helpText(const ProgramFolders& folders);
QString versionText(const QString& version);

} // namespace CommandLine
