#include "FileList.h"

#include <QDir>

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
