// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/pictures/BmpFile.h"

#include <cstdlib>
#include <limits>
#include <optional>

#include "platform/pictures/DibDecoder.h"
#include "platform/pictures/LittleEndian.h"

namespace {

constexpr qsizetype kFileHeaderSize = 14;
constexpr quint32 kVersion5HeaderSize = 124;
// The value in the colour-space-type field that marks an embedded profile, compared as a
// little-endian 32-bit number.
constexpr quint32 kProfileEmbedded = 0x4D424544; // 'MBED'
// Fields of the version-5 header, from its start.
constexpr qsizetype kColourSpaceType = 56;
constexpr qsizetype kProfileData = 112; // counted from the start of the header
constexpr qsizetype kProfileSize = 116;

// A file shorter than its file header yields an empty view, which is passed on to readDibHeader as
// it is.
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
    // Dimensions beyond int give an invalid size instead of a truncated one. A negative height,
    // meaning rows stored top-down, counts by its magnitude, so -600 becomes 600.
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

QColorSpace embeddedColourSpace(QByteArrayView file)
{
    const QByteArrayView dib = dibOf(file);
    const std::optional<DibHeader> header = readDibHeader(dib);
    // The version-5 size must be both declared and actually present, so the fixed-offset reads
    // below stay inside dib.
    if (!header || header->headerSize < kVersion5HeaderSize || dib.size() < qsizetype(kVersion5HeaderSize)
        || LittleEndian::u32(dib, kColourSpaceType) != kProfileEmbedded)
        return {};
    const qsizetype offset = LittleEndian::u32(dib, kProfileData);
    const qsizetype size = LittleEndian::u32(dib, kProfileSize);
    // Written without adding offset and size, so a huge size cannot wrap around and pass the
    // check.
    if (offset > dib.size() || size > dib.size() - offset)
        return {};
    return QColorSpace::fromIccProfile(dib.sliced(offset, size).toByteArray());
}

} // namespace BmpFile
