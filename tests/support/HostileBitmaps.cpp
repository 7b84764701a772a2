// SPDX-License-Identifier: GPL-2.0-or-later
#include "HostileBitmaps.h"

#include <QBuffer>
#include <QImageWriter>
#include <QtEndian>

#include <algorithm>

namespace HostileBitmaps {
namespace {

// The BMP file header: the "BM" signature, the file size at offset 2 and the pixel offset at 10.
// rle8Dib cuts exactly these bytes off.
constexpr int kFileHeaderSize = 14;
// The info header records its own size as its first field, at offset 14 in the file, which is how
// a reader tells this header layout from the others.
constexpr int kInfoHeaderSize = 40;

// Writes the low 16 bits of `value`, high byte first, as JPEG stores its fields. 600 becomes 0x02
// 0x58, and a claim above 65535 wraps: 70000 turns into 4464.
void putU16BigEndian(QByteArray& bytes, qsizetype at, int value)
{
    bytes[at] = char((value >> 8) & 0xFF);
    bytes[at + 1] = char(value & 0xFF);
}

// File and info header of a BMP with `pixelBytes` bytes of pixels after `paletteBytes`.
QByteArray bmpHeaders(QSize size, int bitsPerPixel, quint32 compression, qsizetype paletteBytes, qsizetype pixelBytes)
{
    // Starts as 54 zero bytes. Every field not set below, such as the reserved bytes and the
    // colour counts at 46 and 50, stays zero.
    QByteArray head(kFileHeaderSize + kInfoHeaderSize, '\0');
    char* d = head.data();
    d[0] = 'B';
    d[1] = 'M';
    // For rle8BmpClaiming this is 14 + 40 + 1024 = 1078, and the file size written next is 1078 +
    // 4 = 1082 bytes.
    const qsizetype pixelOffset = kFileHeaderSize + kInfoHeaderSize + paletteBytes;
    qToLittleEndian<quint32>(quint32(pixelOffset + pixelBytes), d + 2);
    qToLittleEndian<quint32>(quint32(pixelOffset), d + 10);
    qToLittleEndian<quint32>(kInfoHeaderSize, d + 14);
    // Width and height are signed; uncompressedBmp passes a negative height here to mark rows
    // stored top-down.
    qToLittleEndian<qint32>(size.width(), d + 18);
    qToLittleEndian<qint32>(size.height(), d + 22);
    qToLittleEndian<quint16>(1, d + 26);
    qToLittleEndian<quint16>(quint16(bitsPerPixel), d + 28);
    qToLittleEndian<quint32>(compression, d + 30);
    // Holds the count of pixel bytes actually present, not width × height, so for the claiming
    // files it stays a few bytes whatever size the header states.
    qToLittleEndian<quint32>(quint32(pixelBytes), d + 34);
    qToLittleEndian<qint32>(3780, d + 38); // 96 dpi
    qToLittleEndian<qint32>(3780, d + 42);
    return head;
}

} // namespace

// Encodes a real 64 x 64 picture with Qt's JPEG writer, then patches only the frame header's
// height and width, so the scan data stays that of the small picture.
QByteArray jpegClaiming(QSize claimed, bool progressive)
{
    QImage grey(64, 64, QImage::Format_RGB32);
    grey.fill(QColor(128, 128, 128));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(progressive);
    if (!writer.write(grey))
        return {};
    // Walk the markers to the frame header and put the claimed size into it.
    qsizetype at = 2;
    // Each segment starts with 0xFF and a marker byte. The bound keeps the bytes up to at + 9
    // inside the array, and the walk stops at the first byte that is not a marker.
    while (at + 9 < bytes.size() && uchar(bytes[at]) == 0xFF) {
        const uchar marker = uchar(bytes[at + 1]);
        // 0xC0 is the baseline frame header and 0xC2 the progressive one; the frame's precision
        // byte sits at at + 4, then the height, then the width.
        if (marker == 0xC0 || marker == 0xC2) {
            putU16BigEndian(bytes, at + 5, claimed.height());
            putU16BigEndian(bytes, at + 7, claimed.width());
            return bytes;
        }
        // The segment length is big-endian and counts its own two bytes but not the marker: a JFIF
        // segment at 2 with length 16 moves `at` to 20.
        at += 2 + ((qsizetype(uchar(bytes[at + 2])) << 8) | uchar(bytes[at + 3]));
    }
    // Empty when no frame header turned up before the data ran out.
    return {};
}

QByteArray jpegWithStrayBytes(const QByteArray& jpeg)
{
    // The start marker, the APP0 marker and a 16-byte JFIF segment; the two zeros go in right
    // after them, at offset 20.
    constexpr qsizetype kAfterJfif = 2 + 2 + 16;
    return jpeg.left(kAfterJfif) + QByteArray(2, '\0') + jpeg.mid(kAfterJfif);
}

QByteArray jpegBehindEmptySegment(const QByteArray& jpeg)
{
    // Keeps the start marker, adds an APP5 segment whose length field is zero, then continues with
    // the input after its own start marker, so the file grows by four bytes.
    return QByteArray("\xFF\xD8\xFF\xE5\x00\x00", 6) + jpeg.mid(2);
}

QByteArray gifClaiming(QSize claimed)
{
    QByteArray gif = QByteArray::fromHex("474946383961010001008000" // GIF89a, 1 x 1, colour table of 2
                                         "00ffffff000000"           // background, aspect; white, black
                                         "2c000000000100010000"     // image at 0,0 of 1 x 1
                                         "02024401003b");           // LZW data of one pixel, trailer
    // Offset 6 is the logical screen size, right after the six signature bytes. The image
    // descriptor starts at 19 (13 header bytes and 6 colour-table bytes), and its size follows the
    // separator and position, at 24. Both sizes are little-endian and cut to 16 bits.
    for (const qsizetype at : {qsizetype(6), qsizetype(19) + 5}) {
        qToLittleEndian<quint16>(quint16(claimed.width()), gif.data() + at);
        qToLittleEndian<quint16>(quint16(claimed.height()), gif.data() + at + 2);
    }
    return gif;
}

QByteArray rle8BmpClaiming(QSize claimed)
{
    constexpr int kColours = 256;
    QByteArray palette(kColours * 4, '\0');
    // A grey palette: entry i holds blue, green and red all equal to i, with its fourth byte zero.
    for (int i = 0; i < kColours; ++i)
        palette[4 * i] = palette[4 * i + 1] = palette[4 * i + 2] = char(i);
    const QByteArray pixels = QByteArray::fromHex("ff80"
                                                  "0001"); // 255 pixels of colour 128, end of bitmap
    // Eight bits per pixel with compression 1, the RLE8 code, and the whole 1024-byte palette
    // placed before the four pixel bytes.
    return bmpHeaders(claimed, 8, 1, palette.size(), pixels.size()) + palette + pixels;
}

QByteArray rle8Dib(QSize size, quint8 grey)
{
    constexpr int kColours = 256;
    QByteArray palette(kColours * 4, '\0');
    for (int i = 0; i < kColours; ++i)
        palette[4 * i] = palette[4 * i + 1] = palette[4 * i + 2] = char(i);
    QByteArray row;
    // A run count is one byte, so wide rows split into runs of at most 255. Width 600 gives runs
    // of 255, 255 and 90, six bytes before the two end-of-line bytes.
    for (int left = size.width(); left > 0; left -= 255)
        row.append(char(std::min(left, 255))).append(char(grey));
    row.append('\0').append('\0'); // end of line
    // Every row is the same. With width 600 and height 3 this gives 24 bytes before the 2-byte end
    // code; a height of 0 or less leaves only the end code.
    QByteArray pixels = row.repeated(size.height());
    pixels.append('\0').append('\1'); // end of bitmap
    // The file's headers without the 14-byte file header in front.
    return bmpHeaders(size, 8, 1, palette.size(), pixels.size()).mid(kFileHeaderSize) + palette + pixels;
}

QByteArray uncompressedBmp(const QImage& source, int bitsPerPixel, bool topDown)
{
    if (bitsPerPixel != 24 && bitsPerPixel != 32)
        return {};
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const int bytesPerPixel = bitsPerPixel / 8;
    // Rows are padded to a multiple of four bytes: width 5 needs 15 bytes at 24 bits and stores
    // 16; at 32 bits it stores 20.
    const qsizetype stride = (qsizetype(image.width()) * bytesPerPixel + 3) / 4 * 4;
    const QSize stored(image.width(), topDown ? -image.height() : image.height());
    // The pixel byte count uses the positive height even when the stored height is negative.
    QByteArray file = bmpHeaders(stored, bitsPerPixel, 0, 0, stride * image.height());
    for (int row = 0; row < image.height(); ++row) {
        // A bottom-up file stores the picture's last row first.
        const int y = topDown ? row : image.height() - 1 - row;
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        QByteArray bytes(stride, '\0');
        for (int x = 0; x < image.width(); ++x) {
            char* pixel = bytes.data() + qsizetype(x) * bytesPerPixel;
            // BMP pixels are stored blue, green, red; at 32 bits the fourth byte stays zero from
            // the row buffer.
            pixel[0] = char(qBlue(line[x]));
            pixel[1] = char(qGreen(line[x]));
            pixel[2] = char(qRed(line[x]));
        }
        file.append(bytes);
    }
    return file;
}

} // namespace HostileBitmaps
