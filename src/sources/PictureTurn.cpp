// SPDX-License-Identifier: GPL-2.0-or-later
#include "sources/PictureTurn.h"

namespace {

QImage in32Bits(const QImage& source)
{
    // The copy loop below moves whole 32-bit pixels, so any 32-bit format is used as it is. Other
    // depths are converted, and they keep alpha when they have it.
    if (source.depth() == 32)
        return source;
    return source.convertToFormat(source.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

} // namespace

QImage turnCounterClockwise(const QImage& source, const std::function<void(int rowsDone, int rowCount)>& afterRow)
{
    if (source.isNull())
        return {};
    const QImage image = in32Bits(source);
    const int width = image.width();
    const int height = image.height();
    // The target swaps the sides: a picture w wide and h high becomes h wide and w high.
    QImage turned(height, width, image.format());
    if (turned.isNull())
        return {};
    // The resolutions are swapped as well, so the turned picture keeps its physical size.
    turned.setDotsPerMeterX(image.dotsPerMeterY());
    turned.setDotsPerMeterY(image.dotsPerMeterX());

    // Source row y becomes target column y, read from the bottom row of the target upward.
    uchar* const target = turned.bits();
    const qsizetype targetStride = turned.bytesPerLine();
    // Source pixel (x, y) lands in target row width−1−x, column y. In a 3 × 2 source, (0,0) goes
    // to bottom-left (row 2) and (2,0) goes to top-left (row 0).
    uchar* const lastTargetRow = target + targetStride * (width - 1);
    for (int y = 0; y < height; ++y) {
        const quint32* in = reinterpret_cast<const quint32*>(image.constScanLine(y));
        // out starts at column y of the bottom row and climbs one row per source pixel by
        // subtracting the stride.
        uchar* out = lastTargetRow + qsizetype(y) * sizeof(quint32);
        for (int x = 0; x < width; ++x, out -= targetStride)
            *reinterpret_cast<quint32*>(out) = in[x];
        // Called once per finished source row with counts from 1 to height, so a caller can show
        // progress.
        if (afterRow)
            afterRow(y + 1, height);
    }
    return turned;
}
