#include "FileList.h"

#include <QDir>

FileList::FileList(QWidget* parent)
    : QListWidget(parent)
    , m_patternText(QStringLiteral("*"))
    , m_pattern(m_patternText)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void FileList::setPattern(const QString& pattern)
{
    m_patternText = pattern;
    m_pattern = FilePattern(pattern);
    refresh();
}

void FileList::setPath(const QString& path)
{
    m_path = path;
    refresh();
}

QString FileList::fileName() const
{
    const QList<QListWidgetItem*> chosen = selectedItems();
    return chosen.isEmpty() ? QString() : chosen.first()->text();
}

void FileList::refresh()
{
    const QSignalBlocker quiet(this);
    clear();
    if (m_path.isEmpty())
        return;
    const QStringList names = QDir(m_path).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : names) {
        if (m_pattern.matches(name))
            addItem(name);
    }
}
