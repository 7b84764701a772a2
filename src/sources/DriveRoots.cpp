// SPDX-License-Identifier: GPL-2.0-or-later
#include "sources/DriveRoots.h"

#include <QDir>

namespace {

const QString kRoot = QStringLiteral("/");

bool isAtOrBelow(const QString& path, const QString& folder)
{
    // Comparing against folder plus "/" keeps "/mntx" from counting as below "/mnt", while "/mnt"
    // itself and "/mnt/usb" both count.
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

bool isMediaMount(const QString& root)
{
    for (const char* folder : {"/media", "/mnt", "/run/media"}) {
        if (isAtOrBelow(root, QLatin1String(folder)))
            return true;
    }
    return false;
}

} // namespace

QString volumeHolding(const QStringList& roots, const QString& path)
{
    QString best;
    for (const QString& root : roots) {
        // "/" is taken for any path, since "/" plus "/" would be "//" and fail the test. The
        // strict ">" keeps the first of two equal roots. With roots "/" and "/home", the path
        // "/home/user" gives "/home" (5 characters against 1).
        if ((root == kRoot || isAtOrBelow(path, root)) && root.size() > best.size())
            best = root;
    }
    return best;
}

QStringList driveRoots(const QStringList& mountPoints, const QString& homeFolder)
{
    QStringList roots;
    for (const QString& mountPoint : mountPoints) {
        // Relative entries are skipped. cleanPath then makes "/media/usb/" and "/media/usb" one
        // entry.
        if (!mountPoint.startsWith(kRoot))
            continue;
        const QString root = QDir::cleanPath(mountPoint);
        if (!roots.contains(root))
            roots.append(root);
    }
    // The home volume is looked up among all roots before any filtering, so the home folder's
    // mount is kept even outside the media folders.
    const QString home = homeFolder.isEmpty() ? QString() : volumeHolding(roots, QDir::cleanPath(homeFolder));
    QStringList kept;
    for (const QString& root : roots) {
        if (root == kRoot || root == home || isMediaMount(root))
            kept.append(root);
    }
    return kept;
}
