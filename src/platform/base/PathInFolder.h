// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>

// The path of a file in a folder: the folder, a "/" unless the folder already ends with one
// (a volume's root such as "/" does), then the file's name. With no name it is the folder
// with its "/".
inline QString pathInFolder(const QString& folder, const QString& fileName)
{
    if (folder.endsWith(QLatin1Char('/')))
        return folder + fileName;
    return folder + QLatin1Char('/') + fileName;
}
