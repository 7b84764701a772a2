// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/scanning/ScanHelperLocation.h"

#include <QDir>
#include <QFileInfo>

namespace ScanHelperLocation {

// The copy beside the program is taken only when it is an executable regular file. Otherwise the
// installed path is built from the compile-time folder relative to programFolder and cleaned,
// without checking that it exists.
QString find(const QString& programFolder)
{
    const QDir folder(programFolder);
    const QString beside = folder.absoluteFilePath(kFileName);
    const QFileInfo besideInfo(beside);
    if (besideInfo.isFile() && besideInfo.isExecutable())
        return beside;
    return QDir::cleanPath(folder.absoluteFilePath(QStringLiteral(KALEOFORM_INSTALLED_HELPER_FOLDER "/") + kFileName));
}

} // namespace ScanHelperLocation
