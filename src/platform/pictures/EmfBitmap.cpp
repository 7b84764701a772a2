// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/pictures/EmfBitmap.h"

#include <QtEndian>

#include "platform/pictures/Dib.h"

namespace EmfBitmap {

QByteArray dibAt(const EmfRecord& record, qsizetype fields)
{
    // The four fields are, in order, header offset, header size, pixels offset and pixels size.
    const QByteArrayView header = record.slice(record.u32(fields), record.u32(fields + 4));
    const QByteArrayView pixels = record.slice(record.u32(fields + 8), record.u32(fields + 12));
    // The header part must be non-empty with a non-zero offset; an empty pixel part is still
    // joined on.
    if (header.isEmpty() || record.u32(fields) == 0)
        return {};
    QByteArray dib;
    dib.reserve(header.size() + pixels.size());
    dib.append(header.data(), header.size());
    dib.append(pixels.data(), pixels.size());
    return dib;
}

QImage premultipliedAlpha(QByteArrayView dib)
{
    const std::optional<DibHeader> header = readDibHeader(dib);
    // The rows are checked at the pixel offset the header implies, which is also where they are
    // read.
    if (!header || header->bitCount != 32 || header->compression != DibCompression::kNone
        || !dibRowsComplete(*header, dib.size() - dibPixelOffset(dib, *header)))
        return {};
    const qsizetype start = dibPixelOffset(dib, *header);
    const int width = int(header->width);
    const int height = int(std::abs(header->height));
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    for (int row = 0; row < height; ++row) {
        // A positive height means bottom-up rows.
        const int y = header->height > 0 ? height - 1 - row : row;
        // 32-bit rows are always a multiple of four bytes, so width × 4 is the stride.
        const char* from = dib.data() + start + qsizetype(row) * width * 4;
        auto* to = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // Read little-endian, the pixel holds blue in its lowest byte and alpha in its
            // highest.
            const quint32 bgra = qFromLittleEndian<quint32>(from + qsizetype(x) * 4);
            const int alpha = int(bgra >> 24);
            // Clamped: a colour above its alpha is not a premultiplied one.
            to[x] = qRgba(std::min(alpha, int((bgra >> 16) & 0xFF)), std::min(alpha, int((bgra >> 8) & 0xFF)),
                          std::min(alpha, int(bgra & 0xFF)), alpha);
        }
    }
    return image;
}

} // namespace EmfBitmap
