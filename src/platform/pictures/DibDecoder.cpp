// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/pictures/DibDecoder.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <limits>

#include "platform/pictures/LittleEndian.h"

namespace {

constexpr quint32 kCoreHeaderSize = 12;
constexpr quint32 kMaskOffset = 40;
constexpr quint32 kHeaderWithAlphaMask = 56;
// These are the 5-5-5 masks that 16-bit bitmaps without compression use.
constexpr quint32 kDefaultRed16 = 0x7C00;
constexpr quint32 kDefaultGreen16 = 0x03E0;
constexpr quint32 kDefaultBlue16 = 0x001F;

// One colour channel of a bit-field pixel, scaled to 0 … 255 by the width of its mask: 31 of
// 5 bits is 255, 3 of 2 bits is 255. A channel without a mask reads 0.
class Channel {
public:
    Channel() = default;
    // The shift is the mask's trailing zeros and the largest value is the mask moved down by it:
    // 0x03E0 gives shift 5 and largest 31.
    explicit Channel(quint32 mask)
        : m_mask(mask)
        , m_shift(mask ? std::countr_zero(mask) : 0)
        , m_largest(mask >> m_shift)
    {
    }

    bool present() const { return m_largest != 0; }

    int of(quint32 pixel) const
    {
        if (!m_largest)
            return 0;
        const quint64 value = (pixel & m_mask) >> m_shift;
        // The value is widened to 64 bits because a 32-bit mask times 255 overflows 32 bits. The
        // division rounds to nearest: 16 of 31 gives (4080 + 15) / 31 = 132.
        return int((value * 255 + m_largest / 2) / m_largest);
    }

private:
    quint32 m_mask = 0;
    int m_shift = 0;
    quint32 m_largest = 0;
};

struct Masks {
    Channel red, green, blue, alpha;
};

bool isBitFields(const DibHeader& header)
{
    return header.compression == DibCompression::kBitFields || header.compression == DibCompression::kAlphaBitFields;
}

std::optional<Masks> masksOf(QByteArrayView dib, const DibHeader& header)
{
    // Only 16-bit bitmaps reach here without compression; they take the default masks and have no
    // alpha.
    if (header.compression == DibCompression::kNone)
        return Masks{Channel(kDefaultRed16), Channel(kDefaultGreen16), Channel(kDefaultBlue16), Channel()};
    // An alpha mask is read for compression 6, or when the header is long enough to hold one.
    const bool withAlpha
        = header.compression == DibCompression::kAlphaBitFields || header.headerSize >= kHeaderWithAlphaMask;
    // The masks are read at offset 40, whether they follow a 40-byte header or lie inside a longer
    // one, so the bytes up to the last mask must be there.
    if (dib.size() < qsizetype(kMaskOffset + (withAlpha ? 16 : 12)))
        return std::nullopt;
    const auto mask = [&](int i) { return Channel(LittleEndian::u32(dib, kMaskOffset + 4 * i)); };
    return Masks{mask(0), mask(1), mask(2), withAlpha ? mask(3) : Channel()};
}

// A picture whose alpha mask is set but whose every alpha is 0 was written by a program that
// leaves the field empty; it is meant opaque.
void makeOpaqueWhenAllTransparent(QImage& image)
{
    // The first pass stops at the first alpha that is not 0; only when there is none are all
    // pixels set opaque.
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) != 0)
                return;
    }
    for (int y = 0; y < image.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] |= 0xFF000000u;
    }
    // Every alpha is 0xFF by now, so the pixels can be read as RGB32 without converting them.
    image.reinterpretAsFormat(QImage::Format_RGB32);
}

QImage decodeBitFields(QByteArrayView dib, const DibHeader& header, qsizetype pixelOffset, qint64 maxImageBytes)
{
    const std::optional<Masks> masks = masksOf(dib, header);
    const int width = int(header.width);
    const int height = int(std::abs(header.height));
    // The limit counts 4 bytes per pixel, which is what the image takes.
    if (!masks || qint64(width) * height * 4 > maxImageBytes || !dibRowsComplete(header, dib.size() - pixelOffset))
        return {};
    QImage image(width, height, masks->alpha.present() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull())
        return {};
    const qsizetype stride = ((qsizetype(width) * header.bitCount + 31) / 32) * 4;
    const bool topDown = header.height < 0;
    // Only 16 and 32 bits reach here, so a pixel is 2 or 4 bytes.
    const int bytesPerPixel = header.bitCount / 8;
    for (int row = 0; row < height; ++row) {
        const QByteArrayView pixels = dib.sliced(pixelOffset + row * stride, stride);
        // Bottom-up bitmaps store the last image line first.
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(topDown ? row : height - 1 - row));
        for (int x = 0; x < width; ++x) {
            const quint32 pixel
                = bytesPerPixel == 2 ? LittleEndian::u16(pixels, 2 * x) : LittleEndian::u32(pixels, 4 * x);
            const int alpha = masks->alpha.present() ? masks->alpha.of(pixel) : 255;
            line[x] = qRgba(masks->red.of(pixel), masks->green.of(pixel), masks->blue.of(pixel), alpha);
        }
    }
    if (masks->alpha.present())
        makeOpaqueWhenAllTransparent(image);
    return image;
}

bool isPaletteLayout(const DibHeader& header)
{
    switch (header.bitCount) {
    case 1:
        return header.compression == DibCompression::kNone;
    case 4:
        return header.compression == DibCompression::kNone || header.compression == DibCompression::kRle4;
    case 8:
        return header.compression == DibCompression::kNone || header.compression == DibCompression::kRle8;
    default:
        return false;
    }
}

// The colour table as far as the file holds it, padded to 256 colours with black: an index
// beyond a short table shows black, as common decoders show it, never a colour that happens
// to lie in memory.
QList<QRgb> paletteOf(QByteArrayView dib, const DibHeader& header, qsizetype pixelOffset)
{
    const bool core = header.headerSize == kCoreHeaderSize;
    const qsizetype entrySize = core ? 3 : 4;
    const qsizetype start = header.headerSize;
    // The table has 2^bitCount entries, cut to the colours-used count when that is not 0, then to
    // what fits before the pixels. For 8 bits with 16 used and 40 bytes before the pixels, 10
    // entries are read and the rest stay black.
    qsizetype entries = qsizetype(1) << header.bitCount;
    if (!core && LittleEndian::u32(dib, 32) != 0)
        entries = std::min<qsizetype>(entries, LittleEndian::u32(dib, 32));
    entries = std::clamp<qsizetype>((pixelOffset - start) / entrySize, 0, entries);
    QList<QRgb> palette(256, qRgb(0, 0, 0));
    for (qsizetype i = 0; i < entries; ++i) {
        const qsizetype at = start + i * entrySize;
        // Entries are stored blue, green, red.
        palette[i] = qRgb(uchar(dib[at + 2]), uchar(dib[at + 1]), uchar(dib[at]));
    }
    return palette;
}

// The colour indexes of one uncompressed row; the most significant bits come first.
void readIndexRow(QByteArrayView row, int bitCount, uchar* line, int width)
{
    // For 4 bits, x = 0 takes shift 4 and x = 1 shift 0; for 1 bit, x = 0 takes shift 7.
    const int perByte = 8 / bitCount;
    const int mask = (1 << bitCount) - 1;
    for (int x = 0; x < width; ++x) {
        const int shift = 8 - bitCount * (x % perByte + 1);
        line[x] = uchar((uchar(row[x / perByte]) >> shift) & mask);
    }
}

// Run-length data: runs of one index (RLE4: two alternating), end-of-line, end-of-bitmap,
// delta (skip right and up) and absolute runs. Pixels the runs skip keep index 0.
class RunLengthRows {
public:
    RunLengthRows(QImage& image, bool topDown, bool fourBits)
        : m_image(image)
        , m_topDown(topDown)
        , m_fourBits(fourBits)
    {
    }

    void play(QByteArrayView data)
    {
        qsizetype at = 0;
        // Playing stops once the rows run out or fewer than two bytes remain for a pair.
        while (m_y < m_image.height() && data.size() - at >= 2) {
            const int count = uchar(data[at]);
            const uchar value = uchar(data[at + 1]);
            at += 2;
            if (count > 0) {
                for (int i = 0; i < count; ++i)
                    put(m_fourBits ? (i % 2 == 0 ? value >> 4 : value & 0x0F) : value);
                continue;
            }
            // A count of 0 escapes to the codes named by the second byte.
            if (value == kEndOfLine) {
                m_x = 0;
                ++m_y;
            } else if (value == kEndOfBitmap) {
                return;
            } else if (value == kDelta) {
                // A delta needs two more bytes, for x and y; without them playing ends.
                if (data.size() - at < 2)
                    return;
                m_x += uchar(data[at]);
                m_y += uchar(data[at + 1]);
                at += 2;
            } else {
                // An absolute run of n pixels brings n bytes in RLE8 and (n + 1) / 2 in RLE4, cut
                // short where the data ends.
                const qsizetype bytes = m_fourBits ? (value + 1) / 2 : value;
                const QByteArrayView run = data.sliced(at, std::min(bytes, data.size() - at));
                for (int i = 0; i < value && i / (m_fourBits ? 2 : 1) < run.size(); ++i) {
                    const uchar byte = uchar(run[m_fourBits ? i / 2 : i]);
                    put(m_fourBits ? (i % 2 == 0 ? byte >> 4 : byte & 0x0F) : byte);
                }
                // RLE4 with 5 pixels reads 3 bytes, and `at` moves on by 4.
                at += (bytes + 1) / 2 * 2; // absolute runs end on a 16-bit boundary
            }
        }
    }

private:
    static constexpr uchar kEndOfLine = 0;
    static constexpr uchar kEndOfBitmap = 1;
    static constexpr uchar kDelta = 2;

    void put(int index)
    {
        // Pixels past the width or height are dropped, but x still advances, so an over-long row
        // never spills into the next one.
        if (m_x < m_image.width() && m_y < m_image.height()) {
            // m_y counts rows in stored order, so bottom-up bitmaps are flipped here.
            const int line = m_topDown ? int(m_y) : m_image.height() - 1 - int(m_y);
            m_image.scanLine(line)[m_x] = uchar(index);
        }
        ++m_x;
    }

    QImage& m_image;
    bool m_topDown;
    bool m_fourBits;
    qint64 m_x = 0;
    qint64 m_y = 0;
};

QImage decodePalette(QByteArrayView dib, const DibHeader& header, qsizetype pixelOffset, qint64 maxImageBytes)
{
    const int width = int(header.width);
    const int height = int(std::abs(header.height));
    // Kept as 32-bit pixels once loaded, so counted as such.
    if (qint64(width) * height * 4 > maxImageBytes)
        return {};
    const bool runLength = !header.isUncompressed();
    if (!runLength && !dibRowsComplete(header, dib.size() - pixelOffset))
        return {};
    QImage image(width, height, QImage::Format_Indexed8);
    if (image.isNull())
        return {};
    image.setColorTable(paletteOf(dib, header, pixelOffset));
    // A new QImage holds uninitialised memory, and this fill is what gives skipped pixels index 0.
    image.fill(0);
    const bool topDown = header.height < 0;
    const QByteArrayView pixels = dib.sliced(pixelOffset);
    if (runLength) {
        // Run-length data is played as far as it goes; missing rows stay index 0 instead of
        // refusing the picture.
        RunLengthRows(image, topDown, header.compression == DibCompression::kRle4).play(pixels);
        return image;
    }
    const qsizetype stride = ((qsizetype(width) * header.bitCount + 31) / 32) * 4;
    for (int row = 0; row < height; ++row)
        readIndexRow(pixels.sliced(row * stride, stride), header.bitCount,
                     image.scanLine(topDown ? row : height - 1 - row), width);
    return image;
}

} // namespace

namespace DibDecoder {

bool decodesItself(const DibHeader& header)
{
    if (isPaletteLayout(header))
        return true;
    // 16- and 32-bit layouts need compression and mask fields, which only headers of 40 bytes or
    // more carry.
    if (header.headerSize < kMaskOffset)
        return false;
    return (header.bitCount == 16 && (header.compression == DibCompression::kNone || isBitFields(header)))
        || (header.bitCount == 32 && isBitFields(header));
}

QImage decode(QByteArrayView dib, std::optional<qsizetype> pixelOffset, qint64 maxImageBytes)
{
    const std::optional<DibHeader> header = readDibHeader(dib);
    // The height is later cast to int; a height of −2^31 has no positive int and is refused here.
    if (!header || !decodesItself(*header) || std::abs(header->height) > std::numeric_limits<int>::max())
        return {};
    const qsizetype offset = pixelOffset.value_or(dibPixelOffset(dib, *header));
    // The pixels must start after the header and within the bytes.
    if (offset < qsizetype(header->headerSize) || offset > dib.size())
        return {};
    return isPaletteLayout(*header) ? decodePalette(dib, *header, offset, maxImageBytes)
                                    : decodeBitFields(dib, *header, offset, maxImageBytes);
}

} // namespace DibDecoder
