// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>

// How much of an enhanced metafile is handed to the SVG converter. The converter and Qt Svg
// spend time and memory on every record before anything is painted: four million SaveDC
// records take 800 MB, a million ellipses minutes. Bitmap records are decoded whole, and a
// run-length bitmap of a few bytes may claim any size.
//
// The file is cut after the last record that fits: at most 50000 records, 8 MB of records and
// 24 million bitmap pixels; an end record follows, and the header counts what is left. A file
// within the limits comes back unchanged. Expects a file whose records were checked to lie
// within it (EmfFile::read).
namespace EmfRecordLimit {

constexpr qint64 kMostRecords = 50000;
constexpr qint64 kMostRecordBytes = 8 * 1024 * 1024;
constexpr qint64 kMostBitmapPixels = 24 * 1000 * 1000;

QByteArray limited(const QByteArray& emf);

} // namespace EmfRecordLimit
