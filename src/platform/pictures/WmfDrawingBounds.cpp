// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/pictures/WmfDrawingBounds.h"

#include <algorithm>

#include "platform/pictures/WmfBlit.h"
#include "platform/pictures/WmfText.h"

namespace {

// Points in these records are stored y first: word `word` holds y and the next word holds x, so
// the words 10, 20 give the point (20, 10).
QPointF reversedPointAt(const WmfRecord& record, qsizetype word) // y then x
{
    return QPointF(record.s16(word + 1), record.s16(word));
}

// Rectangles are stored bottom, right, top, left.
QRectF rectAt(const WmfRecord& record, qsizetype word)
{
    // The bottom-right corner comes first and the top-left two words later; normalized() puts left
    // before right and top before bottom, so the min/max merging in include sees an ordered box
    // even when the file gives the corners flipped.
    return QRectF(reversedPointAt(record, word + 2), reversedPointAt(record, word)).normalized();
}

} // namespace

void WmfDrawingBounds::include(const QRectF& box)
{
    // The first box is taken as it stands. Merging it with the default empty rectangle would pull
    // the bounds out to the origin.
    if (!m_any) {
        m_bounds = box;
        m_any = true;
        return;
    }
    m_bounds.setLeft(std::min(m_bounds.left(), box.left()));
    m_bounds.setTop(std::min(m_bounds.top(), box.top()));
    m_bounds.setRight(std::max(m_bounds.right(), box.right()));
    m_bounds.setBottom(std::max(m_bounds.bottom(), box.bottom()));
}

// Only records that put marks on the page widen the bounds. Each case reads its words only after
// has() passes for them, and a record that fails has() adds nothing.
void WmfDrawingBounds::add(const WmfRecord& record)
{
    switch (record.function) {
    case WmfFunction::MoveTo:
        if (record.has(2))
            m_position = reversedPointAt(record, 0);
        break;
    // LineTo adds both ends of its segment, the position before and the target after, so a line
    // begun by MoveTo counts although MoveTo itself adds nothing.
    case WmfFunction::LineTo:
        if (record.has(2)) {
            include(m_position);
            m_position = reversedPointAt(record, 0);
            include(m_position);
        }
        break;
    case WmfFunction::Rectangle:
    case WmfFunction::Ellipse:
        if (record.has(4))
            include(rectAt(record, 0));
        break;
    // RoundRect keeps its two corner sizes in front of the box, so the box starts at word 2. Arc,
    // Pie and Chord keep two ray points in front of it, so theirs starts at word 4.
    case WmfFunction::RoundRect:
        if (record.has(6))
            include(rectAt(record, 2));
        break;
    case WmfFunction::Arc:
    case WmfFunction::Pie:
    case WmfFunction::Chord:
        if (record.has(8))
            include(rectAt(record, 4));
        break;
    case WmfFunction::Polygon:
    case WmfFunction::Polyline: {
        const int count = record.u16(0);
        if (record.has(1 + 2 * qsizetype(count))) {
            for (int i = 0; i < count; ++i)
                include(QPointF(record.s16(1 + 2 * i), record.s16(2 + 2 * i)));
        }
        break;
    }
    // The first word counts the polygons and the next words give each polygon's point count; all
    // points follow in one run, x before y. For example, polygons of 3 and 4 points put the points
    // at word 3 and need 3 + 14 words.
    case WmfFunction::PolyPolygon: {
        const int polygons = record.u16(0);
        qsizetype total = 0;
        for (int i = 0; i < polygons; ++i)
            total += record.u16(1 + i);
        const qsizetype first = 1 + polygons;
        if (record.has(first + 2 * total)) {
            for (qsizetype i = 0; i < total; ++i)
                include(QPointF(record.s16(first + 2 * i), record.s16(first + 2 * i + 1)));
        }
        break;
    }
    // Words 0–1 are the raster operation, then height, width and the corner's y and x. The box is
    // normalized because the width or height may be negative.
    case WmfFunction::PatBlt:
        if (record.has(6))
            include(QRectF(reversedPointAt(record, 4), QSizeF(record.s16(3), record.s16(2))).normalized());
        break;
    case WmfFunction::TextOut:
    case WmfFunction::ExtTextOut: {
        const std::optional<WmfText> text
            = record.function == WmfFunction::TextOut ? readTextOut(record) : readExtTextOut(record);
        if (text) {
            include(text->origin);
            // Plain text adds only its origin; its box counts when it is painted opaque or clips
            // the text.
            if (text->opaqueBox || text->clipped)
                include(text->box.normalized());
        }
        break;
    }
    case WmfFunction::StretchDib:
    case WmfFunction::DibStretchBlt:
    case WmfFunction::DibBitBlt:
        if (const std::optional<WmfBlit> blit = readWmfBlit(record))
            include(blit->target.normalized());
        break;
    default:
        break;
    }
}
