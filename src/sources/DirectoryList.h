// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>
#include <QTreeWidget>

// The directory list: the current folder with the folders above it, each one step further in,
// and the folders inside it below. A double click (or Return) on a folder makes it the current
// one. Hidden folders are left out.
class DirectoryList : public QTreeWidget {
    Q_OBJECT

public:
    explicit DirectoryList(QWidget* parent = nullptr);

    QString path() const { return m_path; }
    // Makes `path` the current folder and emits pathChanged() when it is another one. False,
    // with nothing changed, when `path` is no folder that can be opened and read.
    bool setPath(const QString& path);

Q_SIGNALS:
    void pathChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;

private:
    void fill();
    void openItem(QTreeWidgetItem* item);

    QString m_path;
};
