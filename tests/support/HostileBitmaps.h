// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

// Small bitmap files whose headers claim far more pixels than their data holds, and
// uncompressed BMPs in the layouts other programs write. Made for tests and the hostile-file
// benchmark; every function returns the file's bytes (empty on failure).
namespace HostileBitmaps {

// A JPEG of a 64 x 64 grey picture whose frame header claims `claimed`; `progressive` writes
// it in several scans. libjpeg fills the missing data with grey.
QByteArray jpegClaiming(QSize claimed, bool progressive);

// `jpeg` (a JFIF file of our writer) with bytes the decoder reads over before it finds the
// frame: two stray zero bytes after the JFIF segment, or an application segment of length 0
// at the start, which the decoder takes as two bytes long.
QByteArray jpegWithStrayBytes(const QByteArray& jpeg);
QByteArray jpegBehindEmptySegment(const QByteArray& jpeg);

// The smallest GIF (35 bytes, one pixel of data) with its screen and image claiming `claimed`.
QByteArray gifClaiming(QSize claimed);

// A run-length (RLE8) BMP of a few hundred bytes claiming `claimed`: one short run, then the
// end-of-bitmap code.
QByteArray rle8BmpClaiming(QSize claimed);

// A device-independent bitmap as metafile records carry it (no file header): run-length
// (RLE8) rows of `size` in runs of 255 pixels of one grey, a few bytes per row however wide.
QByteArray rle8Dib(QSize size, quint8 grey = 128);

// `image` as an uncompressed BMP with `bitsPerPixel` 24 or 32, its rows stored top-down (a
// negative height in the header) or bottom-up.
QByteArray uncompressedBmp(const QImage& image, int bitsPerPixel, bool topDown);

} // namespace HostileBitmaps
