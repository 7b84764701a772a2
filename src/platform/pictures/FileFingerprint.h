// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include "core/pictures/PictureOrigin.h"

// A cheap token of a file's content: a hash of its size and of its first and last 64 KB. A file
// replaced by another of the same size and time almost surely gives another token, without
// reading a large photo whole.
namespace FileFingerprint {

// Of the whole device from its start; keeps the device's position. Empty when it cannot be read.
QByteArray of(QIODevice& file);

// Of the file at `path` (any name the file system holds); empty when it cannot be read.
QByteArray ofFile(const QString& path);

// Whether the file a picture was read from is still the one it was read from: same size, time
// and fingerprint.
bool matchesOrigin(const PictureOrigin& origin);

} // namespace FileFingerprint
