// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArrayView>
#include <QImage>

#include <optional>

// Device-independent bitmaps: the bitmap info header, colour table and pixels that .bmp files
// and metafile records carry (a .bmp file adds a 14-byte file header in front).

// The ways a bitmap's pixels are stored (the info header's compression field).
namespace DibCompression {
constexpr quint32 kNone = 0;
constexpr quint32 kRle8 = 1;
constexpr quint32 kRle4 = 2;
constexpr quint32 kBitFields = 3;
constexpr quint32 kAlphaBitFields = 6;
} // namespace DibCompression

struct DibHeader {
    quint32 headerSize = 0; // 12 for the old core header, 40 or more for the info header
    qint64 width = 0;
    qint64 height = 0; // negative for top-down rows
    quint16 bitCount = 0;
    quint32 compression = 0;

    bool isUncompressed() const
    {
        return compression == DibCompression::kNone || compression == DibCompression::kBitFields
            || compression == DibCompression::kAlphaBitFields;
    }
};

// The header fields at the start of `dib`; nothing when it is too short or of unknown form.
std::optional<DibHeader> readDibHeader(QByteArrayView dib);

// How many bit masks follow a 40-byte info header (longer headers hold theirs).
int dibMasksAfterHeader(const DibHeader& header);

// Where the pixels of `dib` start when they follow its header, masks and colour table directly.
qsizetype dibPixelOffset(QByteArrayView dib, const DibHeader& header);

// Whether every pixel row of an uncompressed bitmap is present in `pixelBytes` bytes.
bool dibRowsComplete(const DibHeader& header, qsizetype pixelBytes);

// Decodes a bitmap as metafile records carry it (no file header): DibDecoder the bitmaps it
// takes, Qt's BMP reader the others, both within Qt's allocation limit. Besides the rows of
// uncompressed bitmaps, run-length bitmaps must come with at least one byte per 128 pixels, so that a record of a few bytes
// cannot make Qt allocate a picture of a hundred megabytes, again for each such record. A
// null image when the bytes are not a bitmap it can read.
QImage dibToImage(QByteArrayView dib);
