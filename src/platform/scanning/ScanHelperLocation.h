// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>

// Where the program's scan helper lies: beside the program (the build folder, a copy that runs
// from its own folder), else in the installed program's private folder (lib/kaleoform beside
// bin/). Never looked up in PATH.
namespace ScanHelperLocation {

inline const QString kFileName = QStringLiteral("kaleoform-scan");

// The helper for a program in `programFolder`; the installed place when there is none.
QString find(const QString& programFolder);

} // namespace ScanHelperLocation
