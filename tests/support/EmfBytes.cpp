// SPDX-License-Identifier: GPL-2.0-or-later
#include "EmfBytes.h"

#include <QtEndian>

#include <cstring>

namespace EmfBytes {
namespace {

// Takes a signed 64-bit value so negative fields wrap to their 32-bit two's-complement form: −1 is
// stored as 0xFFFFFFFF.
void appendU32(QByteArray& bytes, qint64 value)
{
    char field[4];
    qToLittleEndian<quint32>(quint32(value), field);
    bytes.append(field, 4);
}

void padToFour(QByteArray& bytes)
{
    while (bytes.size() % 4 != 0)
        bytes.append('\0');
}

QByteArray infoHeader(QSize size, int bitCount)
{
    QByteArray header;
    // Rows are padded to four bytes: width 5 at 24 bits gives 15 bytes, stored in 16.
    const int stride = (size.width() * bitCount / 8 + 3) / 4 * 4;
    // Header size 40, then width and a positive height, so the rows that follow are bottom-up.
    for (const qint64 value : {40, size.width(), size.height()})
        appendU32(header, value);
    // Planes (1) and the bit count as two little-endian 16-bit fields, written byte by byte, which
    // works while bitCount is below 256.
    header.append(char(1)).append('\0').append(char(bitCount)).append('\0');
    // No compression, the padded pixel size, 3780 pixels per metre each way, and zero colours used
    // and important.
    for (const qint64 value : {0, stride * size.height(), 3780, 3780, 0, 0})
        appendU32(header, value);
    return header;
}

} // namespace

// The size field counts the 8 bytes of type and size: three fields plus a 2-byte tail give a
// 14-byte body, padded to 16, so the size is 24.
QByteArray record(quint32 type, std::initializer_list<qint64> fields, const QByteArray& tail)
{
    QByteArray body;
    for (const qint64 field : fields)
        appendU32(body, field);
    body.append(tail);
    padToFour(body);
    QByteArray bytes;
    appendU32(bytes, type);
    appendU32(bytes, 8 + body.size());
    return bytes + body;
}

QByteArray floats(std::initializer_list<float> values)
{
    QByteArray bytes;
    for (const float value : values) {
        quint32 raw = 0;
        // Copies the float's bit pattern unchanged into the 32-bit field, without any numeric
        // conversion.
        std::memcpy(&raw, &value, sizeof raw);
        appendU32(bytes, raw);
    }
    return bytes;
}

QByteArray int16s(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (const int value : values) {
        char field[2];
        qToLittleEndian<qint16>(qint16(value), field);
        bytes.append(field, 2);
    }
    return bytes;
}

QByteArray file(const QRect& frame, const QRect& bounds, const QList<QByteArray>& records, int objects)
{
    QByteArray body;
    for (const QByteArray& one : records)
        body += one;
    // Every file ends with a type-14 record; its last field, 20, equals that record's own size (8
    // + 3 × 4).
    body += record(14, {0, 16, 20});
    QByteArray header;
    // The header record is type 1 with a fixed size of 88 bytes.
    appendU32(header, 1);
    appendU32(header, 88);
    // Bounds are written before the frame, each as left, top, right, bottom; QRect's right() and
    // bottom() are inclusive.
    for (const qint64 value : {bounds.left(), bounds.top(), bounds.right(), bounds.bottom(), frame.left(), frame.top(),
                               frame.right(), frame.bottom()})
        appendU32(header, value);
    appendU32(header, 0x464D4520);
    appendU32(header, 0x10000);
    // The total size counts the header and every record, the end record included.
    appendU32(header, 88 + body.size());
    // The record count adds the header and the end record to the records given.
    appendU32(header, records.size() + 2);
    appendU32(header, objects); // handles (16 bits) and the reserved word
    // The first three zeros leave out a description and a palette; the last four give the
    // reference device as 1000 x 1000 pixels on 100 x 100 mm.
    for (const qint64 value : {0, 0, 0, 1000, 1000, 100, 100})
        appendU32(header, value);
    return header + body;
}

QByteArray dib24(QSize size, quint32 colour, quint32 corner)
{
    QByteArray dib = infoHeader(size, 24);
    for (int row = 0; row < size.height(); ++row) {
        QByteArray line;
        for (int x = 0; x < size.width(); ++x) {
            // Rows are stored bottom-up, so the last stored row (height − 1) is the top row on
            // screen, and x 0 makes it the top-left pixel.
            const quint32 pixel = (row == size.height() - 1 && x == 0) ? corner : colour;
            line.append(char(pixel & 0xFF)).append(char((pixel >> 8) & 0xFF)).append(char((pixel >> 16) & 0xFF));
        }
        padToFour(line);
        dib += line;
    }
    return dib;
}

QByteArray dib32(QSize size, quint32 argb)
{
    QByteArray dib = infoHeader(size, 32);
    // Four bytes a pixel keep every row a multiple of four, so no padding is needed.
    for (int i = 0; i < size.width() * size.height(); ++i)
        appendU32(dib, argb);
    return dib;
}

QByteArray stretchDiBits(const QRect& target, QSize dibSize, const QByteArray& dib, quint32 rop)
{
    // 80 = 8 bytes of type and size plus 18 fields of four bytes. The 40-byte info header sits at
    // 80, the pixels at 120, and the pixel size is everything in dib past the header.
    constexpr qint64 kFixed = 80; // the record's fields before the bitmap
    return record(81,
                  {target.left(), target.top(), target.right(), target.bottom(), target.x(), target.y(), 0, 0,
                   dibSize.width(), dibSize.height(), kFixed, 40, kFixed + 40, dib.size() - 40, 0, rop, target.width(),
                   target.height()},
                  dib);
}

QByteArray alphaBlend(const QRect& target, QSize dibSize, const QByteArray& dib, int constantAlpha)
{
    constexpr qint64 kFixed = 108;
    // The constant alpha goes into bits 16–23 and the per-pixel-alpha flag into bit 24.
    const qint64 blend = (qint64(constantAlpha) << 16) | (qint64(1) << 24); // AC_SRC_ALPHA
    QByteArray fields = record(114,
                               {target.left(), target.top(), target.right(), target.bottom(), target.x(), target.y(),
                                target.width(), target.height(), blend, 0, 0});
    // The source transform, background colour, colour use, bitmap fields and source size.
    QByteArray rest = floats({1, 0, 0, 1, 0, 0});
    QByteArray tail;
    // 108 = 8 + 11 fields × 4 (52) + 6 floats (24) + 8 fields × 4 (32), so the bitmap header
    // begins right after this tail.
    for (const qint64 value : {qint64(0), qint64(0), kFixed, qint64(40), kFixed + 40, dib.size() - 40,
                               qint64(dibSize.width()), qint64(dibSize.height())})
        appendU32(tail, value);
    // The type and size that record() wrote are dropped with mid(8), because the floats, tail and
    // bitmap come after them. The size is then recounted over the whole body.
    const QByteArray body = fields.mid(8) + rest + tail + dib;
    QByteArray bytes;
    appendU32(bytes, 114);
    appendU32(bytes, 8 + body.size());
    return bytes + body;
}

} // namespace EmfBytes
