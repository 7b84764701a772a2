#include "Dib.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>

#include <cstdlib>

#include "LittleEndian.h"

namespace {

constexpr qsizetype kFileHeaderSize = 14;
constexpr quint32 kCoreHeaderSize = 12;
constexpr quint32 kInfoHeaderSize = 40;
constexpr quint32 kBitFields = 3;
constexpr qint64 kRunLengthPixelsPerByte = 128;

// Size of the colour table (and bit masks) between the info header and the pixels.
qsizetype colourTableSize(QByteArrayView dib, const DibHeader& header)
{
    if (header.headerSize == kCoreHeaderSize)
        return header.bitCount <= 8 ? (qsizetype(1) << header.bitCount) * 3 : 0;
    const quint32 coloursUsed = LittleEndian::u32(dib, 32);
    qsizetype entries = coloursUsed;
    if (header.bitCount <= 8 && coloursUsed == 0)
        entries = qsizetype(1) << header.bitCount;
    const qsizetype masks = (header.headerSize == kInfoHeaderSize && header.compression == kBitFields) ? 12 : 0;
    return masks + entries * 4;
}

} // namespace

std::optional<DibHeader> readDibHeader(QByteArrayView dib)
{
    if (dib.size() < qsizetype(kCoreHeaderSize))
        return std::nullopt;
    DibHeader header;
    header.headerSize = LittleEndian::u32(dib, 0);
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
    if (header.width <= 0 || header.height == 0 || header.bitCount == 0 || header.bitCount > 32)
        return std::nullopt;
    return header;
}

bool dibRowsComplete(const DibHeader& header, qsizetype pixelBytes)
{
    const qint64 stride = ((header.width * header.bitCount + 31) / 32) * 4;
    return std::abs(header.height) <= pixelBytes / stride;
}

QImage dibToImage(QByteArrayView dib)
{
    const std::optional<DibHeader> header = readDibHeader(dib);
    if (!header || header->headerSize > quint32(dib.size()))
        return {};
    const qsizetype pixelOffset = qsizetype(header->headerSize) + colourTableSize(dib, *header);
    if (pixelOffset > dib.size())
        return {};
    const qsizetype pixelBytes = dib.size() - pixelOffset;
    const bool plausible = header->isUncompressed()
        ? dibRowsComplete(*header, pixelBytes)
        : header->width * std::abs(header->height) <= qint64(pixelBytes) * kRunLengthPixelsPerByte;
    if (!plausible)
        return {};

    QByteArray file(kFileHeaderSize, '\0');
    file[0] = 'B';
    file[1] = 'M';
    qToLittleEndian<quint32>(quint32(kFileHeaderSize + dib.size()), file.data() + 2);
    qToLittleEndian<quint32>(quint32(kFileHeaderSize + pixelOffset), file.data() + 10);
    file.append(dib.data(), dib.size());

    QBuffer buffer(&file);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    reader.setDecideFormatFromContent(false);
    return reader.read();
}
