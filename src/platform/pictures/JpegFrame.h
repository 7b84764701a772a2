// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArrayView>
#include <QSize>

#include <optional>

// The frame header of a JPEG file and what decoding it costs the decoder beyond the picture.
//
// A progressive file, or one whose first scan holds only some of the colour components, is
// decoded in several passes: libjpeg keeps every DCT coefficient of the whole picture in
// memory until the last scan, two bytes for each of the 64 coefficients of every 8 x 8 block,
// whatever size the picture is asked for. A file of a few kilobytes can claim 30000 x 30000
// pixels and so make the decoder take gigabytes and many seconds.
struct JpegFrame {
    QSize size; // as stored, before any EXIF orientation
    int components = 0;
    bool multiScan = false;      // the whole picture is buffered before any row comes out
    qint64 coefficientBytes = 0; // what that buffer takes; 0 for a single-scan file
};

// The frame of the JPEG `file` (the whole file or at least everything up to its first scan);
// nothing when the headers are not there or not readable. Bytes between segments are skipped
// as the decoder skips them.
std::optional<JpegFrame> readJpegFrame(QByteArrayView file);
