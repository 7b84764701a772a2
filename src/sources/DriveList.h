#pragma once

#include <QComboBox>
#include <QStringList>

// The drive list: the mounted volumes, each shown by its root folder (and its name where it has
// one). The chosen drive is the chosen volume's root folder. Choosing another one, by the user
// or by program, emits QComboBox::currentIndexChanged.
class DriveList : public QComboBox {
public:
    explicit DriveList(QWidget* parent = nullptr);

    // The root folders of the mounted volumes that are folders and ready, "/" first.
    static QStringList mountedVolumes();

    // Replaces the volumes shown (mountedVolumes() at construction); "/" is always among them.
    void setDrives(const QStringList& roots);

    QString drive() const;
    // Chooses the volume that holds `path`: the one with the longest root folder that is a
    // leading part of it; "/" when no other one is.
    void setDrive(const QString& path);
};
