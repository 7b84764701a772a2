#pragma once

#include <QByteArrayView>
#include <QImage>

#include <optional>

// Device-independent bitmaps: the bitmap info header, colour table and pixels that .bmp files
// and metafile records carry (a .bmp file adds a 14-byte file header in front).

struct DibHeader {
    quint32 headerSize = 0; // 12 for the old core header, 40 or more for the info header
    qint64 width = 0;
    qint64 height = 0;      // negative for top-down rows
    quint16 bitCount = 0;
    quint32 compression = 0;

    bool isUncompressed() const { return compression == 0 || compression == 3 || compression == 6; }
};

// The header fields at the start of `dib`; nothing when it is too short or of unknown form.
std::optional<DibHeader> readDibHeader(QByteArrayView dib);

// Whether every pixel row of an uncompressed bitmap is present in `pixelBytes` bytes.
bool dibRowsComplete(const DibHeader& header, qsizetype pixelBytes);

// Decodes a bitmap as metafile records carry it (no file header). Qt's BMP reader does the
// decoding, with its allocation limit. Besides the rows of uncompressed bitmaps, run-length
// bitmaps must come with at least one byte per 128 pixels, so that a record of a few bytes
// cannot make Qt allocate a picture of a hundred megabytes, again for each such record. A
// null image when the bytes are not a bitmap it can read.
QImage dibToImage(QByteArrayView dib);
