// SPDX-License-Identifier: GPL-2.0-or-later
#include "sources/DirectoryList.h"

#include <QDir>
#include <QKeyEvent>
#include <QStyle>

#include <algorithm>

#include "platform/base/FileSystemNames.h"

namespace {

// Each item holds its full path under this role; the shown text comes from
// FileSystemNames::displayed and may differ from the name on disk.
constexpr int kPathRole = Qt::UserRole;

} // namespace

DirectoryList::DirectoryList(QWidget* parent)
    : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setIndentation(12);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // A double click goes through setPath, so a folder that cannot be opened is ignored without a
    // message.
    connect(this, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) { openItem(item); });
}

bool DirectoryList::setPath(const QString& path)
{
    // Checked and listed by the program itself: QFileInfo and QDir cannot reach folders whose
    // names are not valid UTF-8.
    if (path.isEmpty() || !FileSystemNames::isOpenableFolder(path))
        return false;
    // A relative path is resolved against the process's working folder. cleanPath removes "." and
    // ".." and doubled slashes, so one folder always compares equal to m_path.
    const QString clean = QDir::cleanPath(QDir::isAbsolutePath(path) ? path : QDir::current().absoluteFilePath(path));
    // The same folder again: no refill and no signal, but still true.
    if (clean == m_path)
        return true;
    m_path = clean;
    fill();
    Q_EMIT pathChanged();
    return true;
}

void DirectoryList::fill()
{
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    clear();

    // The chain from the root down to the current folder.
    QTreeWidgetItem* item = new QTreeWidgetItem(this, {QStringLiteral("/")});
    item->setIcon(0, open);
    item->setData(0, kPathRole, QStringLiteral("/"));
    QString reached = QStringLiteral("/");
    // Example: "/home/anna" gives the steps "home" and "anna", so the chain is "/", then "/home"
    // under it, then "/home/anna" under that.
    const QStringList steps = m_path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& step : steps) {
        // Only the root ends in a slash, so the first step becomes "/home" and not "//home".
        reached = reached.endsWith(QLatin1Char('/')) ? reached + step : reached + QLatin1Char('/') + step;
        item->setExpanded(true);
        item = new QTreeWidgetItem(item, {FileSystemNames::displayed(step)});
        item->setIcon(0, open);
        item->setData(0, kPathRole, reached);
    }
    QTreeWidgetItem* current = item;

    QStringList inside;
    // Only folders are listed, without those whose names start with a dot, sorted without regard
    // to case.
    for (const FileSystemNames::Entry& entry : FileSystemNames::entries(m_path)) {
        if (entry.isFolder && !entry.name.startsWith(QLatin1Char('.')))
            inside.append(entry.name);
    }
    std::sort(inside.begin(), inside.end(),
              [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
    for (const QString& name : inside) {
        auto* child = new QTreeWidgetItem(current, {FileSystemNames::displayed(name)});
        child->setIcon(0, closed);
        // With m_path "/", cleanPath turns "//x" into "/x".
        child->setData(0, kPathRole, QDir::cleanPath(m_path + QLatin1Char('/') + name));
    }
    // The current folder is opened so its subfolders show; it is selected and scrolled into view.
    current->setExpanded(true);
    setCurrentItem(current);
    scrollToItem(current);
}

void DirectoryList::openItem(QTreeWidgetItem* item)
{
    if (item)
        setPath(item->data(0, kPathRole).toString());
}

void DirectoryList::drawBranches(QPainter*, const QRect&, const QModelIndex&) const
{
    // Every folder shown stays open, so there is nothing to fold: no branch marks.
}

void DirectoryList::keyPressEvent(QKeyEvent* event)
{
    QTreeWidgetItem* item = currentItem();
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Return on the current folder itself goes on to the tree's own handling; on any other item it
    // opens that folder.
    if (enter && item && item->data(0, kPathRole).toString() != m_path) {
        openItem(item);
        event->accept();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}
