// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/pictures/PngTransparentColour.h"

#include <QList>
#include <QtEndian>

#include "platform/pictures/PngChunks.h"

namespace {

// PNG colour-type codes for grey and RGB; 13 is the size of the header chunk's data.
constexpr int kGrey = 0;
constexpr int kRgb = 2;
constexpr qsizetype kHeaderFields = 13;

// The index-th 16-bit big-endian sample; callers check that `data` is long enough.
quint16 sample(QByteArrayView data, int index)
{
    return qFromBigEndian<quint16>(data.data() + 2 * index);
}

} // namespace

PngTransparentColour::PngTransparentColour(QByteArray fileWithoutIt, QRgba64 colour)
    : m_fileWithoutIt(std::move(fileWithoutIt))
    , m_colour(colour)
{
}

std::optional<PngTransparentColour> PngTransparentColour::of(QByteArrayView file)
{
    const std::optional<QList<PngChunk>> chunks = readPngChunks(file);
    // The header chunk must come first and hold all its fields before bytes 8 and 9 are read.
    if (!chunks || chunks->isEmpty() || chunks->first().type != "IHDR" || chunks->first().data.size() < kHeaderFields)
        return std::nullopt;
    const QByteArrayView header = chunks->first().data;
    // After the four-byte width and height come the bit depth (byte 8) and colour type (byte 9).
    const int bitDepth = uchar(header[8]);
    const int colourType = uchar(header[9]);
    if (bitDepth != 16 || (colourType != kGrey && colourType != kRgb))
        return std::nullopt;
    // Only the first tRNS chunk counts; if it is too short, the picture is refused rather than
    // read with it.
    for (const PngChunk& chunk : *chunks) {
        if (chunk.type != "tRNS")
            continue;
        const QByteArrayView data = chunk.data;
        if (data.size() < (colourType == kGrey ? 2 : 6))
            return std::nullopt;
        // The grey sample fills all three channels, so it compares with pixels that Qt reads from
        // a grey file as RGB.
        const QRgba64 colour = colourType == kGrey
            ? QRgba64::fromRgba64(sample(data, 0), sample(data, 0), sample(data, 0), 0xFFFF)
            : QRgba64::fromRgba64(sample(data, 0), sample(data, 1), sample(data, 2), 0xFFFF);
        // The new file is the bytes before the chunk followed by those after it; readPngChunks
        // guarantees that start plus size is within the file.
        QByteArray without = file.first(chunk.start).toByteArray();
        without.append(file.sliced(chunk.start + chunk.size));
        return PngTransparentColour(std::move(without), colour);
    }
    return std::nullopt;
}

QImage PngTransparentColour::appliedTo(const QImage& image) const
{
    // RGBA64 keeps all 16 bits, so the match is exact; alpha is not compared.
    QImage keyed = image.convertToFormat(QImage::Format_RGBA64);
    for (int y = 0; y < keyed.height(); ++y) {
        auto* line = reinterpret_cast<QRgba64*>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x)
            if (line[x].red() == m_colour.red() && line[x].green() == m_colour.green()
                && line[x].blue() == m_colour.blue())
                line[x] = QRgba64::fromRgba64(0, 0, 0, 0);
    }
    // Only after keying are the channels reduced to 8 bits, so neighbouring colours never merge
    // into the key.
    return keyed.convertToFormat(QImage::Format_ARGB32);
}
