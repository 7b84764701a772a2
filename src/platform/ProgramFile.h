#pragma once

#include <QString>

// The path of a file that lives in the program's folder: the folder, a "/" unless the folder
// already ends with one (a root such as "/"), then the file's name.
inline QString programFilePath(const QString& programFolder, const QString& fileName)
{
    if (programFolder.endsWith(QLatin1Char('/')))
        return programFolder + fileName;
    return programFolder + QLatin1Char('/') + fileName;
}
