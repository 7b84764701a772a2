#pragma once

#include <QListWidget>
#include <QString>

#include "FilePattern.h"

// The file list: the files of one folder whose names match the pattern, in alphabetical order,
// hidden files left out. At most one file is chosen; after a change of folder none is.
class FileList : public QListWidget {
public:
    explicit FileList(QWidget* parent = nullptr);

    QString pattern() const { return m_patternText; }
    void setPattern(const QString& pattern);

    QString path() const { return m_path; }
    void setPath(const QString& path);

    // The chosen file's name; empty when none is chosen.
    QString fileName() const;

    // Reads the folder again.
    void refresh();

private:
    QString m_path;
    QString m_patternText;
    FilePattern m_pattern;
};
