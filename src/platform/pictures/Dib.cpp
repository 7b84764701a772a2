// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/pictures/Dib.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>

#include <cstdlib>
#include <limits>

#include "platform/pictures/DibDecoder.h"
#include "platform/pictures/LittleEndian.h"

namespace {

// With the 14-byte file header put in front, the bitmap becomes a .bmp file that Qt's reader
// takes.
constexpr qsizetype kFileHeaderSize = 14;
constexpr quint32 kCoreHeaderSize = 12;
constexpr quint32 kInfoHeaderSize = 40;
// This is the least pixel data a run-length bitmap must bring: 1000 × 1000 pixels need at least
// 7813 bytes, since 7812 × 128 falls short of 1,000,000.
constexpr qint64 kRunLengthPixelsPerByte = 128;

// What Qt's image readers may allocate for one picture, which the own decoder keeps to as well.
qint64 allocationLimitBytes()
{
    const int megabytes = QImageReader::allocationLimit();
    // A limit of zero or below means Qt sets none, so no byte count applies; 256 megabytes gives
    // 268,435,456 bytes.
    return megabytes > 0 ? qint64(megabytes) * 1024 * 1024 : std::numeric_limits<qint64>::max();
}

} // namespace

std::optional<DibHeader> readDibHeader(QByteArrayView dib)
{
    // Twelve bytes are enough for the core header; the 40 bytes of the info header are checked on
    // its own branch.
    if (dib.size() < qsizetype(kCoreHeaderSize))
        return std::nullopt;
    DibHeader header;
    header.headerSize = LittleEndian::u32(dib, 0);
    // The core header has 16-bit unsigned sizes and no compression field, so compression stays 0
    // (none).
    if (header.headerSize == kCoreHeaderSize) {
        header.width = LittleEndian::u16(dib, 4);
        header.height = LittleEndian::u16(dib, 6);
        header.bitCount = LittleEndian::u16(dib, 10);
    } else if (header.headerSize >= kInfoHeaderSize && dib.size() >= qsizetype(kInfoHeaderSize)) {
        header.width = LittleEndian::s32(dib, 4);
        header.height = LittleEndian::s32(dib, 8);
        header.bitCount = LittleEndian::u16(dib, 14);
        header.compression = LittleEndian::u32(dib, 16);
    } else {
        return std::nullopt;
    }
    // A negative height is kept, because it marks top-down rows; zero or negative widths and zero
    // heights are refused.
    if (header.width <= 0 || header.height == 0 || header.bitCount == 0 || header.bitCount > 32)
        return std::nullopt;
    return header;
}

qsizetype dibPixelOffset(QByteArrayView dib, const DibHeader& header)
{
    // Core colour tables hold three-byte entries, always the full table: 8 bits give 12 + 256 × 3
    // = 780.
    if (header.headerSize == kCoreHeaderSize)
        return kCoreHeaderSize + (header.bitCount <= 8 ? (qsizetype(1) << header.bitCount) * 3 : 0);
    // The colours-used field sits at offset 32; 0 means the full table for 8 bits or fewer, and
    // none above 8. An 8-bit 40-byte header with 0 there gives 40 + 256 × 4 = 1064; a 16-bit
    // bit-field one gives 40 + 3 × 4 = 52.
    const quint32 coloursUsed = LittleEndian::u32(dib, 32);
    qsizetype entries = coloursUsed;
    if (header.bitCount <= 8 && coloursUsed == 0)
        entries = qsizetype(1) << header.bitCount;
    return qsizetype(header.headerSize) + dibMasksAfterHeader(header) * 4 + entries * 4;
}

int dibMasksAfterHeader(const DibHeader& header)
{
    if (header.headerSize != kInfoHeaderSize)
        return 0;
    switch (header.compression) {
    case DibCompression::kBitFields:
        return 3;
    case DibCompression::kAlphaBitFields:
        return 4;
    default:
        return 0;
    }
}

bool dibRowsComplete(const DibHeader& header, qsizetype pixelBytes)
{
    // Rows are padded to four bytes: 3 pixels at 24 bits are 72 bits, so (72 + 31) / 32 × 4 = 12
    // bytes. Dividing the bytes by the stride, rather than multiplying the height, keeps huge
    // heights from overflowing.
    const qint64 stride = ((header.width * header.bitCount + 31) / 32) * 4;
    return std::abs(header.height) <= pixelBytes / stride;
}

QImage dibToImage(QByteArrayView dib)
{
    const std::optional<DibHeader> header = readDibHeader(dib);
    if (!header || header->headerSize > quint32(dib.size()))
        return {};
    const qsizetype pixelOffset = dibPixelOffset(dib, *header);
    // A colour table or masks reaching past the bytes leave no place for the pixels.
    if (pixelOffset > dib.size())
        return {};
    const qsizetype pixelBytes = dib.size() - pixelOffset;
    const bool plausible = header->isUncompressed()
        ? dibRowsComplete(*header, pixelBytes)
        : header->width * std::abs(header->height) <= qint64(pixelBytes) * kRunLengthPixelsPerByte;
    if (!plausible)
        return {};

    // The decoder gets the offset worked out here, not one of its own.
    if (DibDecoder::decodesItself(*header))
        return DibDecoder::decode(dib, pixelOffset, allocationLimitBytes());

    QByteArray file(kFileHeaderSize, '\0');
    file[0] = 'B';
    file[1] = 'M';
    qToLittleEndian<quint32>(quint32(kFileHeaderSize + dib.size()), file.data() + 2);
    qToLittleEndian<quint32>(quint32(kFileHeaderSize + pixelOffset), file.data() + 10);
    file.append(dib.data(), dib.size());

    QBuffer buffer(&file);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    // The format is forced, so the header built here is what decides it.
    reader.setDecideFormatFromContent(false);
    return reader.read();
}
