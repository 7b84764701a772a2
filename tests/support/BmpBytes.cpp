// SPDX-License-Identifier: GPL-2.0-or-later
#include "BmpBytes.h"

#include "platform/pictures/LittleEndian.h"

namespace BmpBytes {
namespace {

using LittleEndian::appendU16;
using LittleEndian::appendU32;

constexpr quint32 kFileHeaderSize = 14;
constexpr quint32 kInfoHeaderSize = 40;
constexpr quint32 kVersion5HeaderSize = 124;
constexpr quint32 kProfileEmbedded = 0x4D424544; // 'MBED'
constexpr quint32 kAlphaBitFields = 6;

// Separate masks follow only a 40-byte header with compression 3 or 6: three masks, or four
// including alpha for 6. Longer headers carry their masks inside, so they give 0 here.
int masksAfterHeader(const Layout& layout)
{
    if (layout.headerSize != kInfoHeaderSize || (layout.compression != 3 && layout.compression != kAlphaBitFields))
        return 0;
    return layout.compression == kAlphaBitFields ? 4 : 3;
}

} // namespace

QByteArray file(const Layout& layout, const QByteArray& pixels)
{
    // Example: a 40-byte header, compression 3 and no palette give 14 + 40 + 4 × 3 = 66.
    const quint32 pixelOffset
        = kFileHeaderSize + layout.headerSize + 4 * (masksAfterHeader(layout) + quint32(layout.palette.size()));
    // The profile is placed right after the pixels, so the file-size field and the profile offset
    // both derive from this value.
    const quint32 profileOffset = pixelOffset + quint32(pixels.size());

    QByteArray bytes("BM");
    appendU32(bytes, profileOffset + quint32(layout.profile.size()));
    appendU32(bytes, 0);
    appendU32(bytes, pixelOffset);

    QByteArray header;
    appendU32(header, layout.headerSize);
    appendU32(header, quint32(layout.size.width()));
    // A negative height marks the rows as top-down.
    appendU32(header, quint32(layout.topDown ? -layout.size.height() : layout.size.height()));
    appendU16(header, 1);
    appendU16(header, quint16(layout.bitCount));
    appendU32(header, layout.compression);
    appendU32(header, quint32(pixels.size()));
    appendU32(header, 3780); // 96 dpi
    appendU32(header, 3780);
    appendU32(header, quint32(layout.palette.size()));
    appendU32(header, 0);
    // Longer headers add the four masks, a colour-space tag and 48 zero bytes for end points and
    // gamma, which gives exactly 108 bytes. The version-5 fields add 16 more to reach 124.
    if (layout.headerSize > kInfoHeaderSize) {
        for (const quint32 mask : layout.masks)
            appendU32(header, mask);
        appendU32(header, layout.profile.isEmpty() ? 0x73524742 : kProfileEmbedded); // 'sRGB'
        header.append(QByteArray(36 + 12, '\0'));                                    // end points, gamma
        if (layout.headerSize >= kVersion5HeaderSize) {
            appendU32(header, 4); // intent: perceptual
            // The profile offset is counted from the start of the information header, not the
            // file, so the 14-byte file header is subtracted.
            appendU32(header, layout.profile.isEmpty() ? 0 : profileOffset - kFileHeaderSize);
            appendU32(header, quint32(layout.profile.size()));
            appendU32(header, 0);
        }
        // Pads, or cuts, the header to exactly the declared size, so an unusual headerSize still
        // keeps pixelOffset right.
        header.resize(layout.headerSize, '\0');
    }
    bytes.append(header);
    for (int i = 0; i < masksAfterHeader(layout); ++i)
        appendU32(bytes, layout.masks[i]);
    for (const QRgb colour : layout.palette) {
        // Palette entries are four bytes each, blue, green, red and a zero byte, matching the 4 ×
        // palette size counted in pixelOffset.
        bytes.append(char(qBlue(colour))).append(char(qGreen(colour))).append(char(qRed(colour))).append('\0');
    }
    return bytes + pixels + layout.profile;
}

QByteArray packedRows(const QList<QList<quint32>>& rows, int bitCount)
{
    QByteArray bytes;
    for (const QList<quint32>& row : rows) {
        const qsizetype start = bytes.size();
        for (const quint32 value : row) {
            if (bitCount == 16)
                appendU16(bytes, quint16(value));
            else
                appendU32(bytes, value);
        }
        // Pads each row on its own: three 16-bit values give 6 bytes, padded to 8.
        while ((bytes.size() - start) % 4 != 0)
            bytes.append('\0');
    }
    return bytes;
}

} // namespace BmpBytes
