#pragma once

#include <QString>

// The full path of a file chosen in a folder: the folder, a "/" unless it already ends with one
// (a volume's root does), then the file name. With no file chosen it is the folder with its "/".
inline QString selectionPath(const QString& folder, const QString& fileName)
{
    return folder.endsWith(QLatin1Char('/')) ? folder + fileName : folder + QLatin1Char('/') + fileName;
}
