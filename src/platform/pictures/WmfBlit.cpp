// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/pictures/WmfBlit.h"

namespace {

// Points are stored y first, then x: `word` holds y and `word + 1` holds x.
QPointF reversedPointAt(const WmfRecord& record, qsizetype word) // y then x
{
    return QPointF(record.s16(word + 1), record.s16(word));
}

} // namespace

std::optional<WmfBlit> readWmfBlit(const WmfRecord& record)
{
    // The function number's high byte is taken as the word count of the record's form without a
    // bitmap; params are counted in bytes, hence the doubling below.
    const qsizetype wordsWithoutBitmap = record.function >> 8;
    WmfBlit blit;
    qsizetype dibWord = 0;
    switch (record.function) {
    case WmfFunction::StretchDib:
        // A non-zero word 2 means the bitmap uses palette indices, which this reader refuses.
        if (record.u16(2) != 0) // palette indices instead of colours
            return std::nullopt;
        // Sizes are stored height first, then width.
        blit.sourceSize = QSizeF(record.s16(4), record.s16(3));
        blit.source = reversedPointAt(record, 5);
        blit.target = QRectF(reversedPointAt(record, 9), QSizeF(record.s16(8), record.s16(7)));
        dibWord = 11;
        break;
    case WmfFunction::DibStretchBlt:
        // A record no longer than the bitmap-less form is a plain raster operation and is read as
        // nothing.
        if (record.params.size() <= wordsWithoutBitmap * 2)
            return std::nullopt;
        blit.sourceSize = QSizeF(record.s16(3), record.s16(2));
        blit.source = reversedPointAt(record, 4);
        blit.target = QRectF(reversedPointAt(record, 8), QSizeF(record.s16(7), record.s16(6)));
        dibWord = 10;
        break;
    case WmfFunction::DibBitBlt:
        if (record.params.size() <= wordsWithoutBitmap * 2)
            return std::nullopt;
        blit.source = reversedPointAt(record, 2);
        blit.sourceSize = QSizeF(record.s16(5), record.s16(4));
        // DibBitBlt has no size of its own for the target, so it copies unstretched at the
        // source's size.
        blit.target = QRectF(reversedPointAt(record, 6), blit.sourceSize);
        dibWord = 8;
        break;
    default:
        return std::nullopt;
    }
    // All three records start with the raster operation as a 32-bit value; the bitmap is
    // everything from `dibWord` on.
    blit.rasterOperation = record.u32(0);
    blit.dib = record.tail(dibWord);
    return blit;
}
