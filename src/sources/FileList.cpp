// SPDX-License-Identifier: GPL-2.0-or-later
#include "sources/FileList.h"

#include <algorithm>

#include "platform/base/FileSystemNames.h"

namespace {

constexpr int kNameRole = Qt::UserRole; // the name as the file system has it

} // namespace

FileList::FileList(QWidget* parent)
    : QListWidget(parent)
    , m_patternText(QStringLiteral("*"))
    , m_pattern(m_patternText)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemSelectionChanged, this, &FileList::choiceChanged);
    connect(this, &QListWidget::itemClicked, this, [this] { m_clicked = true; });
}

void FileList::choiceChanged()
{
    if (m_pressed)
        m_changedWhilePressed = true;
    else if (!fileName().isEmpty())
        Q_EMIT fileClicked();
}

void FileList::mousePressEvent(QMouseEvent* event)
{
    m_pressed = true;
    m_changedWhilePressed = false;
    m_clicked = false;
    QListWidget::mousePressEvent(event);
}

void FileList::mouseReleaseEvent(QMouseEvent* event)
{
    QListWidget::mouseReleaseEvent(event);
    const bool clicked = m_clicked || m_changedWhilePressed;
    m_pressed = false;
    m_changedWhilePressed = false;
    m_clicked = false;
    if (clicked && !fileName().isEmpty())
        Q_EMIT fileClicked();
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
    return chosen.isEmpty() ? QString() : chosen.first()->data(kNameRole).toString();
}

// Read by the program itself rather than through QDir, which leaves out names that are not
// valid UTF-8 (Latin-1 umlauts from old media); those show in Windows-1252.
void FileList::refresh()
{
    const QSignalBlocker quiet(this);
    clear();
    if (m_path.isEmpty())
        return;
    QStringList names;
    for (const FileSystemNames::Entry& entry : FileSystemNames::entries(m_path)) {
        // Matched as shown: the stand-ins for foreign bytes are no valid text for a pattern.
        if (entry.isFile && !entry.name.startsWith(QLatin1Char('.'))
            && m_pattern.matches(FileSystemNames::displayed(entry.name)))
            names.append(entry.name);
    }
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
    for (const QString& name : names) {
        auto* item = new QListWidgetItem(FileSystemNames::displayed(name), this);
        item->setData(kNameRole, name);
    }
}
