// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QComboBox>
#include <QStringList>

#include <functional>

// The drive list: the mounted volumes, each shown by its root folder (and its name where it has
// one). The chosen drive is the chosen volume's root folder. Choosing another one, by the user
// or by program, emits QComboBox::currentIndexChanged.
//
// Volumes come and go (a USB stick is plugged in): the list reads them again whenever it opens
// and when refresh() is called.
class DriveList : public QComboBox {
public:
    using VolumeSource = std::function<QStringList()>;

    explicit DriveList(QWidget* parent = nullptr);

    // The root folders of the mounted volumes that are folders and ready and that driveRoots()
    // keeps, "/" first.
    static QStringList mountedVolumes();

    // Where the volumes are read from; mountedVolumes() unless set. Reads them at once.
    void setVolumeSource(VolumeSource source);

    // Replaces the volumes shown; "/" is always among them. The first one is chosen, silently.
    void setDrives(const QStringList& roots);

    // Reads the volumes again. The chosen drive stays chosen without a signal; when it is gone,
    // the volume that held its folder is chosen and currentIndexChanged is emitted.
    void refresh();

    QString drive() const;
    // Chooses the volume that holds `path`: the one with the longest root folder that is a
    // leading part of it; "/" when no other one is.
    void setDrive(const QString& path);

    void showPopup() override;

private:
    VolumeSource m_volumes;
};
