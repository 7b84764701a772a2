// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QFileInfo>
#include <QSize>
#include <QString>

// Where a picture loaded from a file came from, so that printing can read it again at more
// pixels than the program keeps: the file's path, its size and modification time when it was
// read, a fingerprint of its content (a file changed or replaced since then no longer
// matches), the picture's own upright size in pixels, and whether it is a drawing (a WMF or
// EMF file), which can be drawn again at any size rather than at most its own.
struct PictureOrigin {
    QString path;
    qint64 fileSize = 0;
    QDateTime modified;
    QByteArray fingerprint; // FileFingerprint::of the content as read
    QSize pixels;
    bool drawing = false;

    static PictureOrigin of(const QFileInfo& file, const QByteArray& fingerprint, QSize pixels, bool drawing = false)
    {
        return {file.absoluteFilePath(), file.size(), file.lastModified(), fingerprint, pixels, drawing};
    }
};
