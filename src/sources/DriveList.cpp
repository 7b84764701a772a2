// SPDX-License-Identifier: GPL-2.0-or-later
#include "sources/DriveList.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>

#include "sources/DriveRoots.h"

namespace {

// "/" is always the first entry, whatever the volume source reports.
const QString kRoot = QStringLiteral("/");

QString caption(const QString& root)
{
    // The volume's name is shown in brackets only when the volume's root is exactly this path and
    // it has a name; otherwise the bare path is shown.
    const QStorageInfo volume(root);
    if (volume.isValid() && volume.rootPath() == root && !volume.name().isEmpty())
        return QStringLiteral("%1 [%2]").arg(root, volume.name());
    return root;
}

} // namespace

DriveList::DriveList(QWidget* parent)
    : QComboBox(parent)
    , m_volumes(&DriveList::mountedVolumes)
{
    setDrives(m_volumes());
}

QStringList DriveList::mountedVolumes()
{
    QStringList roots;
    const QList<QStorageInfo> volumes = QStorageInfo::mountedVolumes();
    for (const QStorageInfo& volume : volumes) {
        const QString root = volume.rootPath();
        // Containers mount single files too (/etc/hosts); only folders are drives.
        if (volume.isValid() && volume.isReady() && QFileInfo(root).isDir() && !roots.contains(root))
            roots.append(root);
    }
    return driveRoots(roots, QDir::homePath());
}

void DriveList::setVolumeSource(VolumeSource source)
{
    m_volumes = std::move(source);
    refresh();
}

void DriveList::setDrives(const QStringList& roots)
{
    QStringList sorted;
    for (const QString& root : roots) {
        const QString clean = QDir::cleanPath(root);
        // Roots are cleaned, and empty ones, "/" and duplicates are dropped. "/" is then put in
        // front after sorting, so it is always index 0. Each item's data is its root; its text is
        // the caption.
        if (!clean.isEmpty() && clean != kRoot && !sorted.contains(clean))
            sorted.append(clean);
    }
    std::sort(sorted.begin(), sorted.end(),
              [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
    sorted.prepend(kRoot);

    // The rebuild emits no signal; refresh decides whether the selection changed.
    const QSignalBlocker quiet(this);
    clear();
    for (const QString& root : sorted)
        addItem(caption(root), root);
}

void DriveList::refresh()
{
    const QString chosen = drive();
    // A missing source leaves only "/".
    setDrives(m_volumes ? m_volumes() : QStringList());
    {
        const QSignalBlocker quiet(this);
        setDrive(chosen);
    }
    // The signal is sent only when the selection really moved, for example when the chosen drive
    // is gone and the drive holding it, or "/", takes its place.
    if (drive() != chosen)
        Q_EMIT currentIndexChanged(currentIndex());
}

void DriveList::showPopup()
{
    // The list is rebuilt each time it opens, so volumes mounted since then appear.
    refresh();
    QComboBox::showPopup();
}

QString DriveList::drive() const
{
    return currentData().toString();
}

void DriveList::setDrive(const QString& path)
{
    QStringList roots;
    for (int i = 0; i < count(); ++i)
        roots.append(itemData(i).toString());
    // The first drive is "/", which holds whatever no other drive holds.
    setCurrentIndex(std::max(int(roots.indexOf(volumeHolding(roots, QDir::cleanPath(path)))), 0));
}
