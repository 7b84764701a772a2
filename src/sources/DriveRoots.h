// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// Which mount points the drive list offers: "/", the volume that holds the home folder, and
// what is mounted under /media, /mnt and /run/media, where removable media and shares appear.
// The system's own mounts (/boot/efi, /run, /run/user/…, /proc, /sys, /dev, snap packages …)
// are left out. Kept in the order given, each once, cleaned of a trailing "/".
QStringList driveRoots(const QStringList& mountPoints, const QString& homeFolder);

// The mount point of `roots` with the longest path that holds `path`; "/" holds every path.
// Empty when `roots` has none that holds it.
QString volumeHolding(const QStringList& roots, const QString& path);
