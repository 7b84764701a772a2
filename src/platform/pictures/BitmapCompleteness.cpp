// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/pictures/BitmapCompleteness.h"

#include <optional>

#include "platform/pictures/Dib.h"
#include "platform/pictures/LittleEndian.h"

namespace {

constexpr qsizetype kBmpFileHeaderSize = 14;

std::optional<DibHeader> bmpHeader(QByteArrayView file)
{
    if (file.size() < kBmpFileHeaderSize)
        return std::nullopt;
    return readDibHeader(file.sliced(kBmpFileHeaderSize));
}

bool rowsStored(QByteArrayView file, const DibHeader& header)
{
    const qint64 pixelOffset = LittleEndian::u32(file, 10);
    return pixelOffset <= file.size() && dibRowsComplete(header, file.size() - pixelOffset);
}

// An uncompressed bitmap tells how many bytes its rows take; run-length data does not.
bool bmpComplete(QByteArrayView file)
{
    if (file.size() < kBmpFileHeaderSize)
        return false;
    const std::optional<DibHeader> header = bmpHeader(file);
    return !header || !header->isUncompressed() || rowsStored(file, *header);
}

// Skips a chain of data sub-blocks at `at`; the position after its zero-length terminator, or
// nothing when the file ends inside the chain.
std::optional<qsizetype> skipSubBlocks(QByteArrayView file, qsizetype at)
{
    while (at < file.size()) {
        const qsizetype length = uchar(file[at]);
        ++at;
        if (length == 0)
            return at;
        at += length;
    }
    return std::nullopt;
}

qsizetype colourTableBytes(uchar packed)
{
    return (packed & 0x80) ? 3 * (qsizetype(2) << (packed & 0x07)) : 0;
}

// The first image (the one the decoder shows) must end with its block terminator.
bool gifComplete(QByteArrayView file)
{
    constexpr qsizetype kScreenDescriptorEnd = 13;
    if (file.size() < kScreenDescriptorEnd)
        return false;
    qsizetype at = kScreenDescriptorEnd + colourTableBytes(uchar(file[10]));
    while (at < file.size()) {
        const uchar introducer = uchar(file[at]);
        if (introducer == 0x21) { // extension: label, then sub-blocks
            const std::optional<qsizetype> next = skipSubBlocks(file, at + 2);
            if (!next)
                return false;
            at = *next;
        } else if (introducer == 0x2C) { // image: descriptor, colour table, code size, data
            if (file.size() - at < 10)
                return false;
            at += 10 + colourTableBytes(uchar(file[at + 9])) + 1;
            return skipSubBlocks(file, at).has_value();
        } else if (introducer == 0x3B) { // trailer before any image
            return false;
        } else {
            return true;
        }
    }
    return false;
}

// Within the compressed data every 0xFF byte is escaped, so an end-of-image marker found
// after the first scan header is the real end.
bool jpegComplete(QByteArrayView file)
{
    qsizetype at = 2;
    while (file.size() - at >= 4) {
        if (uchar(file[at]) != 0xFF)
            return true;
        const uchar marker = uchar(file[at + 1]);
        if (marker == 0xFF) {
            ++at;
        } else if (marker == 0xDA) { // start of scan
            return file.sliced(at).indexOf("\xFF\xD9") >= 0;
        } else if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2;
        } else {
            const qsizetype length = (qsizetype(uchar(file[at + 2])) << 8) | uchar(file[at + 3]);
            if (length < 2)
                return false;
            at += 2 + length;
        }
    }
    return false; // the headers themselves are cut off
}

} // namespace

bool bmpStoresEveryRow(QByteArrayView file)
{
    const std::optional<DibHeader> header = bmpHeader(file);
    return header && header->isUncompressed() && rowsStored(file, *header);
}

bool bitmapDataComplete(PictureKind kind, QByteArrayView file)
{
    switch (kind) {
    case PictureKind::Bmp:
        return bmpComplete(file);
    case PictureKind::Gif:
        return gifComplete(file);
    case PictureKind::Jpeg:
        return jpegComplete(file);
    default:
        return true;
    }
}
