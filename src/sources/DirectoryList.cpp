#include "DirectoryList.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QStyle>

namespace {

constexpr int kPathRole = Qt::UserRole;

bool openable(const QFileInfo& folder)
{
    return folder.isDir() && folder.isReadable() && folder.isExecutable();
}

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
    connect(this, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) { openItem(item); });
}

bool DirectoryList::setPath(const QString& path)
{
    const QFileInfo folder(path);
    if (path.isEmpty() || !openable(folder))
        return false;
    const QString clean = QDir::cleanPath(folder.absoluteFilePath());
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
    const QStringList steps = m_path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& step : steps) {
        reached = reached.endsWith(QLatin1Char('/')) ? reached + step : reached + QLatin1Char('/') + step;
        item->setExpanded(true);
        item = new QTreeWidgetItem(item, {step});
            item->setIcon(0, open);
        item->setData(0, kPathRole, reached);
    }
    QTreeWidgetItem* current = item;

    const QFileInfoList inside = QDir(m_path).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot,
                                                            QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& folder : inside) {
        auto* child = new QTreeWidgetItem(current, {folder.fileName()});
        child->setIcon(0, closed);
        child->setData(0, kPathRole, QDir::cleanPath(folder.absoluteFilePath()));
    }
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
    if (enter && item && item->data(0, kPathRole).toString() != m_path) {
        openItem(item);
        event->accept();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}
