// SPDX-License-Identifier: GPL-2.0-or-later
#include "PngBytes.h"

#include <QtEndian>

namespace PngBytes {
namespace {

// The CRC-32 that PNG chunks carry, worked out bit by bit with the reflected polynomial 0xEDB88320
// and no lookup table; the register starts as all ones and is inverted at the end.
quint32 crc32(const QByteArray& bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= uchar(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
    }
    return ~crc;
}

QByteArray bigEndian(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

} // namespace

// The checksum covers the four type bytes and the data but not the length, so `type` must point to
// at least four characters.
QByteArray chunk(const char* type, const QByteArray& data)
{
    const QByteArray typed = QByteArray(type, 4) + data;
    return bigEndian(quint32(data.size())) + typed + bigEndian(crc32(typed));
}

QByteArray header(QSize size, int bitDepth, int colourType)
{
    QByteArray fields = bigEndian(quint32(size.width())) + bigEndian(quint32(size.height()));
    // The three zero bytes are the compression, filter and interlace methods, each 0.
    fields.append(char(bitDepth)).append(char(colourType)).append(QByteArray(3, '\0'));
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", fields);
}

QByteArray sixteenBitData(const QList<QList<quint16>>& rows)
{
    QByteArray raw;
    for (const QList<quint16>& row : rows) {
        // Each row starts with its filter type byte, so a row of n samples takes 1 + 2n bytes.
        raw.append('\0'); // filter: none
        for (const quint16 sample : row)
            raw.append(char(sample >> 8)).append(char(sample & 0xFF));
    }
    // Every row goes into this one data chunk.
    return chunk("IDAT", qCompress(raw).mid(4)); // without Qt's length prefix: a zlib stream
}

QByteArray end()
{
    return chunk("IEND", {});
}

} // namespace PngBytes
