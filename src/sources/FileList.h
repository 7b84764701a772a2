// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QListWidget>
#include <QString>

#include "sources/FilePattern.h"

// The file list: the files of one folder whose names match the pattern, in alphabetical order,
// hidden files left out. At most one file is chosen; after a change of folder none is.
//
// fileClicked() is the list's click: emitted once for each click on a file, also on the file
// that is already chosen, and once for each other choice of a file (keys, a drag, by program).
class FileList : public QListWidget {
    Q_OBJECT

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

Q_SIGNALS:
    void fileClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void choiceChanged();

    // Between a press and its release, a change of choice waits for the release, where it
    // and the click on the same file make one fileClicked().
    bool m_pressed = false;
    bool m_changedWhilePressed = false;
    bool m_clicked = false;

    QString m_path;
    QString m_patternText;
    FilePattern m_pattern;
};
