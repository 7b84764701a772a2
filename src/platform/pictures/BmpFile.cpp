#include "BmpFile.h"

#include <cstdlib>
#include <limits>
#include <optional>

#include "DibDecoder.h"
#include "LittleEndian.h"

namespace {

constexpr qsizetype kFileHeaderSize = 14;

QByteArrayView dibOf(QByteArrayView file)
{
    return file.size() < kFileHeaderSize ? QByteArrayView() : file.sliced(kFileHeaderSize);
}

} // namespace

namespace BmpFile {

bool decodedOurselves(QByteArrayView file)
{
    const std::optional<DibHeader> header = readDibHeader(dibOf(file));
    return header && DibDecoder::decodesItself(*header);
}

QSize size(QByteArrayView file)
{
    const std::optional<DibHeader> header = readDibHeader(dibOf(file));
    if (!header || header->width > std::numeric_limits<int>::max()
        || std::abs(header->height) > std::numeric_limits<int>::max())
        return {};
    return QSize(int(header->width), int(std::abs(header->height)));
}

QImage decode(QByteArrayView file, qint64 maxImageBytes)
{
    if (file.size() < kFileHeaderSize)
        return {};
    // The file header tells where the pixels start; it counts from the start of the file.
    const qsizetype pixelOffset = qsizetype(LittleEndian::u32(file, 10)) - kFileHeaderSize;
    return DibDecoder::decode(dibOf(file), pixelOffset, maxImageBytes);
}

} // namespace BmpFile
