// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QList>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>

class QPainter;

// The work a Windows metafile may make the player do, whatever the file holds.
//
// Drawing: records may cover 10000 times the target's area in device pixels (a drawing of
// ordinary layers covers a few times its area), about two seconds of painting. A target larger
// than the largest picture a slot holds (1200 × 1200 pixels), such as a drawing read again
// for printing at 300 pixels per inch, gets the budget of that largest one, so printing a
// drawing takes no longer than showing it. An outline
// counts its bounds grown by the pen width, and every edge of a polygon or line counts on its
// own, so a wide pen over many edges in a tiny area is paid for. Filled polygons also count the
// rasteriser's work, which grows with the square of the edges crossing each row, and wide pens
// the device rows their edges cross. Text counts the box it covers and each glyph.
//
// Bitmaps: decoding does not get cheaper for a smaller target, so the pixels of all bitmaps a
// file makes the player decode have a limit of their own, and the pattern bitmaps a file keeps
// in its object table one for their memory.
//
// The costs read the painter's transform, pen and brush as they are when asked; the painter
// must outlive the budget.
class WmfBudget {
public:
    // Pens up to this width in device pixels are stroked by a faster way than wider ones.
    static constexpr double kThinPen = 1.5;

    WmfBudget(const QPainter& painter, const QSizeF& viewport);

    // Device pixels of the target within `logicalBounds`, at least one.
    double deviceArea(const QRectF& logicalBounds) const;
    // The same for bounds drawn around with the current pen.
    double outlinedArea(const QRectF& logicalBounds) const;
    // The work of an ellipse, a pie or a rounded rectangle in `logicalBounds`, outline included,
    // with what making its path and walking its rows cost however small it is.
    double curvedArea(const QRectF& logicalBounds) const;
    double edgesArea(const QPolygonF& points, bool closed) const;
    // The rasteriser's work filling the polygons with the current brush, in budget pixels.
    double fillWork(const QList<QPolygonF>& polygons) const;
    // The work stroking the polygon with the current pen, in budget pixels.
    double strokeWork(const QPolygonF& points, bool closed) const;
    // The work drawing `glyphs` characters over `deviceBox`, in budget pixels.
    double textWork(const QRectF& deviceBox, qsizetype glyphs) const;

    // Takes a drawing record's work from the budget; false once the budget is spent, for this
    // record and every later one.
    bool spend(double work);
    // Whether the budget is spent: nothing more is drawn.
    bool spent() const { return m_areaLeft < 0; }

    // Takes `pixels` from the pixels left to decode; false (taking nothing) when they do not fit.
    bool decode(qint64 pixels);
    // Takes `bytes` of pattern bitmaps kept in the object table; false when they do not fit.
    // What a deleted pattern gave back may be taken again.
    bool keep(qint64 bytes);
    void giveBack(qint64 bytes);

    // The current pen's width in device pixels.
    double devicePenWidth() const;

private:
    const QPainter& m_painter;
    QSizeF m_viewport;
    double m_areaLeft = 0;
    qint64 m_decodeLeft = 0;
    qint64 m_keepLeft = 0;
};
