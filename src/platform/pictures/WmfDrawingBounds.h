// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QPointF>
#include <QRectF>

#include "platform/pictures/WmfRecord.h"

// The logical box around everything a Windows metafile draws: shapes, lines, text origins and
// bitmap targets. A metafile with neither a placeable header nor a window extent has no size
// of its own; this box stands in for its window, as other players take it.
class WmfDrawingBounds {
public:
    // Adds what the record draws; records that draw nothing only move the current position.
    void add(const WmfRecord& record);
    // Empty when nothing was drawn.
    QRectF bounds() const { return m_bounds; }

private:
    void include(const QRectF& box);
    void include(const QPointF& point) { include(QRectF(point, point)); }

    QRectF m_bounds;
    bool m_any = false;
    QPointF m_position;
};
