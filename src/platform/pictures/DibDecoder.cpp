#include "DibDecoder.h"

#include <bit>
#include <cstdlib>
#include <limits>

#include "LittleEndian.h"

namespace {

constexpr quint32 kMaskOffset = 40;
constexpr quint32 kHeaderWithAlphaMask = 56;
constexpr quint32 kDefaultRed16 = 0x7C00;
constexpr quint32 kDefaultGreen16 = 0x03E0;
constexpr quint32 kDefaultBlue16 = 0x001F;

// One colour channel of a bit-field pixel, scaled to 0 … 255 by the width of its mask: 31 of
// 5 bits is 255, 3 of 2 bits is 255. A channel without a mask reads 0.
class Channel {
public:
    Channel() = default;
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
    if (header.compression == DibCompression::kNone)
        return Masks{Channel(kDefaultRed16), Channel(kDefaultGreen16), Channel(kDefaultBlue16), Channel()};
    const bool withAlpha =
        header.compression == DibCompression::kAlphaBitFields || header.headerSize >= kHeaderWithAlphaMask;
    if (dib.size() < qsizetype(kMaskOffset + (withAlpha ? 16 : 12)))
        return std::nullopt;
    const auto mask = [&](int i) { return Channel(LittleEndian::u32(dib, kMaskOffset + 4 * i)); };
    return Masks{mask(0), mask(1), mask(2), withAlpha ? mask(3) : Channel()};
}

// A picture whose alpha mask is set but whose every alpha is 0 was written by a program that
// leaves the field empty; it is meant opaque.
void makeOpaqueWhenAllTransparent(QImage& image)
{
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
    image.reinterpretAsFormat(QImage::Format_RGB32);
}

QImage decodeBitFields(QByteArrayView dib, const DibHeader& header, qsizetype pixelOffset, qint64 maxImageBytes)
{
    const std::optional<Masks> masks = masksOf(dib, header);
    const int width = int(header.width);
    const int height = int(std::abs(header.height));
    if (!masks || qint64(width) * height * 4 > maxImageBytes || !dibRowsComplete(header, dib.size() - pixelOffset))
        return {};
    QImage image(width, height, masks->alpha.present() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull())
        return {};
    const qsizetype stride = ((qsizetype(width) * header.bitCount + 31) / 32) * 4;
    const bool topDown = header.height < 0;
    const int bytesPerPixel = header.bitCount / 8;
    for (int row = 0; row < height; ++row) {
        const QByteArrayView pixels = dib.sliced(pixelOffset + row * stride, stride);
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(topDown ? row : height - 1 - row));
        for (int x = 0; x < width; ++x) {
            const quint32 pixel = bytesPerPixel == 2 ? LittleEndian::u16(pixels, 2 * x) : LittleEndian::u32(pixels, 4 * x);
            const int alpha = masks->alpha.present() ? masks->alpha.of(pixel) : 255;
            line[x] = qRgba(masks->red.of(pixel), masks->green.of(pixel), masks->blue.of(pixel), alpha);
        }
    }
    if (masks->alpha.present())
        makeOpaqueWhenAllTransparent(image);
    return image;
}

} // namespace

namespace DibDecoder {

bool decodesItself(const DibHeader& header)
{
    if (header.headerSize < kMaskOffset)
        return false;
    return (header.bitCount == 16 && (header.compression == DibCompression::kNone || isBitFields(header)))
        || (header.bitCount == 32 && isBitFields(header));
}

QImage decode(QByteArrayView dib, std::optional<qsizetype> pixelOffset, qint64 maxImageBytes)
{
    const std::optional<DibHeader> header = readDibHeader(dib);
    if (!header || !decodesItself(*header) || std::abs(header->height) > std::numeric_limits<int>::max())
        return {};
    const qsizetype offset = pixelOffset.value_or(dibPixelOffset(dib, *header));
    if (offset < qsizetype(header->headerSize) || offset > dib.size())
        return {};
    return decodeBitFields(dib, *header, offset, maxImageBytes);
}

} // namespace DibDecoder
