// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/pictures/EmfRecordLimit.h"

#include <QtEndian>

#include <cstdlib>

#include "platform/pictures/LittleEndian.h"

namespace EmfRecordLimit {
namespace {

// The end record written after a cut is 20 bytes: type, size, palette entry count, palette offset,
// and a final copy of the size.
constexpr quint32 kEofType = 14;
constexpr qsizetype kRecordHeaderSize = 8;
constexpr qsizetype kEofSize = 20;

// Where a bitmap record keeps the offset of its bitmap header, from the record's start.
qsizetype bitmapInfoOffsetField(quint32 type)
{
    // Each value is where a bitmap record stores the offset of its bitmap header, counted from the
    // record's start; -1 means the record has no bitmap.
    switch (type) {
    case 76:  // BitBlt
    case 77:  // StretchBlt
    case 78:  // MaskBlt
    case 114: // AlphaBlend
    case 116: // TransparentBlt
        return 84;
    case 79:
        return 96; // PlgBlt
    case 80:       // SetDIBitsToDevice
    case 81:       // StretchDIBits
        return 48;
    case 93: // CreateMonoBrush
    case 94: // CreateDIBPatternBrushPt
        return 16;
    default:
        return -1;
    }
}

// The pixels the bitmap of a bitmap record claims; 0 for other records or no bitmap.
qint64 bitmapPixels(QByteArrayView record, quint32 type)
{
    const qsizetype field = bitmapInfoOffsetField(type);
    if (field < 0 || record.size() < field + 4)
        return 0;
    const quint32 offset = LittleEndian::u32(record, field);
    // The header's width lies at +4 and its height at +8, so 12 bytes from the offset must lie
    // within the record.
    if (offset == 0 || quint64(offset) + 12 > quint64(record.size()))
        return 0;
    // A negative height marks a top-down bitmap, so both values are taken absolutely; two 32-bit
    // magnitudes multiply to at most 2^62, which fits in qint64.
    const qint64 width = std::abs(qint64(LittleEndian::s32(record, offset + 4)));
    const qint64 height = std::abs(qint64(LittleEndian::s32(record, offset + 8)));
    return width * height;
}

} // namespace

QByteArray limited(const QByteArray& emf)
{
    const QByteArrayView bytes(emf);
    if (bytes.size() < kRecordHeaderSize)
        return emf;
    // Records start right after the header, whose size is its second field; the header itself
    // counts as the first record.
    const qsizetype headerSize = LittleEndian::u32(bytes, 4);
    qsizetype at = headerSize;
    qint64 records = 1;
    qint64 pixels = 0;
    while (bytes.size() - at >= kRecordHeaderSize) {
        const quint32 type = LittleEndian::u32(bytes, at);
        const quint32 size = LittleEndian::u32(bytes, at + 4);
        // Meeting the end record means every record fitted, and a malformed size means the walk
        // cannot go on; both return the file unchanged.
        if (type == kEofType || size < kRecordHeaderSize || size > quint64(bytes.size() - at))
            return emf;
        pixels += bitmapPixels(bytes.sliced(at, size), type);
        // The pixels are added before the test, so a bitmap that would overspend is left out.
        // After the header and 49999 records, `records` is 50000, and the next record stops the
        // walk.
        if (records + 1 > kMostRecords || at + size - headerSize > kMostRecordBytes || pixels > kMostBitmapPixels)
            break;
        ++records;
        at += size;
    }
    // `at` is where the first record that was not kept begins; if the loop ran out of bytes, it is
    // the end of the walked records.
    QByteArray cut = emf.left(at);
    char eof[kEofSize] = {};
    qToLittleEndian<quint32>(kEofType, eof);
    qToLittleEndian<quint32>(kEofSize, eof + 4);
    qToLittleEndian<quint32>(16, eof + 12); // palette offset: none, after the fields
    qToLittleEndian<quint32>(kEofSize, eof + 16);
    cut.append(eof, kEofSize);
    // The header's byte count is at 48 and its record count at 52. The count includes the added
    // end record, for example 50001 in the case above.
    if (cut.size() >= 56) {
        qToLittleEndian<quint32>(quint32(cut.size()), cut.data() + 48);
        qToLittleEndian<quint32>(quint32(records + 1), cut.data() + 52);
    }
    return cut;
}

} // namespace EmfRecordLimit
