// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/pictures/BoundedPainting.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QTextItem>

#include <algorithm>
#include <array>

// Replays every state change on a painter of the target image, and every drawing call that
// the budget allows.
class BoundedPaintEngine : public QPaintEngine {
public:
    // The budget is in device pixels plus kCallCost per call or glyph. It only shrinks, and once
    // it is negative every later drawing call is dropped.
    BoundedPaintEngine(QImage& target, double budget)
        : QPaintEngine(QPaintEngine::AllFeatures)
        , m_target(target)
        , m_budgetLeft(budget)
    {
    }

    // Drawing goes through an ordinary QPainter on the target image; the device Qt passes in is
    // ignored.
    bool begin(QPaintDevice*) override { return m_painter.begin(&m_target); }
    bool end() override { return m_painter.end(); }
    Type type() const override { return QPaintEngine::User; }

    // Only the parts Qt marks dirty are copied, which keeps the inner painter in step with the
    // outer one. State changes take nothing from the budget.
    void updateState(const QPaintEngineState& state) override
    {
        const DirtyFlags dirty = state.state();
        if (dirty & DirtyTransform)
            m_painter.setTransform(state.transform());
        if (dirty & DirtyPen)
            m_painter.setPen(state.pen());
        if (dirty & DirtyBrush)
            m_painter.setBrush(state.brush());
        if (dirty & DirtyBrushOrigin)
            m_painter.setBrushOrigin(state.brushOrigin());
        if (dirty & DirtyFont)
            m_painter.setFont(state.font());
        if (dirty & DirtyBackground)
            m_painter.setBackground(state.backgroundBrush());
        if (dirty & DirtyBackgroundMode)
            m_painter.setBackgroundMode(state.backgroundMode());
        if (dirty & DirtyHints)
            m_painter.setRenderHints(state.renderHints());
        if (dirty & DirtyCompositionMode)
            m_painter.setCompositionMode(state.compositionMode());
        if (dirty & DirtyOpacity)
            m_painter.setOpacity(state.opacity());
        if (dirty & DirtyClipRegion)
            m_painter.setClipRegion(state.clipRegion(), state.clipOperation());
        if (dirty & DirtyClipPath)
            m_painter.setClipPath(state.clipPath(), state.clipOperation());
        if (dirty & DirtyClipEnabled)
            m_painter.setClipping(state.isClipEnabled());
    }

    void drawPath(const QPainterPath& path) override
    {
        // The control-point rectangle encloses the whole curve and may be larger, so a path is
        // never charged less than the area it covers.
        if (afford(path.controlPointRect(), true))
            m_painter.drawPath(path);
    }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        if (!afford(boundsOf(points, count), true))
            return;
        // Polyline mode strokes an open line. Winding mode fills with the winding rule; odd-even
        // and convex modes both use the odd-even rule.
        if (mode == PolylineMode)
            m_painter.drawPolyline(points, count);
        else
            m_painter.drawPolygon(points, count, mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
    }
    void drawPolygon(const QPoint* points, int count, PolygonDrawMode mode) override
    {
        // Integer points go through the floating-point overload, so they pay the same cost.
        QPolygonF polygon;
        polygon.reserve(count);
        for (int i = 0; i < count; ++i)
            polygon.append(points[i]);
        drawPolygon(polygon.constData(), count, mode);
    }
    void drawRects(const QRectF* rects, int count) override
    {
        for (int i = 0; i < count; ++i) {
            // Each rectangle is charged and dropped on its own, so a batch can be drawn only in
            // part.
            if (afford(rects[i], true))
                m_painter.drawRect(rects[i]);
        }
    }
    void drawRects(const QRect* rects, int count) override
    {
        for (int i = 0; i < count; ++i)
            drawRects(std::array{QRectF(rects[i])}.data(), 1);
    }
    void drawLines(const QLineF* lines, int count) override
    {
        for (int i = 0; i < count; ++i) {
            // A line is charged the rectangle between its ends, grown by the pen.
            if (afford(QRectF(lines[i].p1(), lines[i].p2()).normalized(), true))
                m_painter.drawLine(lines[i]);
        }
    }
    void drawLines(const QLine* lines, int count) override
    {
        for (int i = 0; i < count; ++i)
            drawLines(std::array{QLineF(lines[i])}.data(), 1);
    }
    void drawEllipse(const QRectF& rect) override
    {
        if (afford(rect, true))
            m_painter.drawEllipse(rect);
    }
    void drawEllipse(const QRect& rect) override { drawEllipse(QRectF(rect)); }
    void drawPoints(const QPointF* points, int count) override
    {
        if (afford(boundsOf(points, count), true))
            m_painter.drawPoints(points, count);
    }
    void drawPoints(const QPoint* points, int count) override
    {
        const QPolygonF converted(QPolygon(QList<QPoint>(points, points + count)));
        drawPoints(converted.constData(), count);
    }
    // Pixmaps, images and text are charged only for their target rectangle, with no pen margin,
    // whatever the source size.
    void drawPixmap(const QRectF& rect, const QPixmap& pixmap, const QRectF& source) override
    {
        if (afford(rect, false))
            m_painter.drawPixmap(rect, pixmap, source);
    }
    void drawTiledPixmap(const QRectF& rect, const QPixmap& pixmap, const QPointF& offset) override
    {
        if (afford(rect, false))
            m_painter.drawTiledPixmap(rect, pixmap, offset);
    }
    void drawImage(const QRectF& rect, const QImage& image, const QRectF& source,
                   Qt::ImageConversionFlags flags) override
    {
        if (afford(rect, false))
            m_painter.drawImage(rect, image, source, flags);
    }
    void drawTextItem(const QPointF& origin, const QTextItem& text) override
    {
        // The box spans the advance width, from the ascent above the baseline to the descent below
        // it. Each UTF-16 unit of the text adds one call cost, with at least one.
        const QRectF box(origin.x(), origin.y() - text.ascent(), text.width(), text.ascent() + text.descent());
        if (afford(box, false, text.text().size()))
            m_painter.drawTextItem(origin, text);
    }

    int callsDrawn() const { return m_drawn; }
    int callsDropped() const { return m_dropped; }

private:
    // No points give an empty rectangle. A single point gives a zero-sized one, which the pen
    // growth and the one-pixel margin in afford still turn into a cost.
    static QRectF boundsOf(const QPointF* points, int count)
    {
        if (count <= 0)
            return {};
        double left = points[0].x(), right = left, top = points[0].y(), bottom = top;
        for (int i = 1; i < count; ++i) {
            left = std::min(left, points[i].x());
            right = std::max(right, points[i].x());
            top = std::min(top, points[i].y());
            bottom = std::max(bottom, points[i].y());
        }
        return QRectF(QPointF(left, top), QPointF(right, bottom));
    }

    // Takes the call's cost from the budget: the fixed cost, once per glyph for text, and the
    // device pixels of `logical` (grown by the pen, when it is stroked) within the image.
    bool afford(const QRectF& logical, bool stroked, qsizetype glyphs = 1)
    {
        // Once the budget is spent, calls are counted as dropped without being charged again.
        if (m_budgetLeft < 0) {
            ++m_dropped;
            return false;
        }
        const QPen& pen = m_painter.pen();
        // A stroked shape grows by the full pen width on each side, in logical units, and by at
        // least one even for a zero-width pen.
        const double grow = stroked && pen.style() != Qt::NoPen ? std::max(1.0, pen.widthF()) : 0.0;
        // Example: a line from (0,0) to (100,0) with a 1-wide pen, no transform and an image at
        // least 102 wide grows to (-1,-1)-(101,1). The margin makes it (-2,-2)-(102,2), and
        // clipping to the image leaves 102 by 2, which is 204 pixels. Drawing entirely off the
        // image costs only the call cost.
        const QRectF device = m_painter.transform()
                                  .mapRect(logical.adjusted(-grow, -grow, grow, grow))
                                  .adjusted(-1, -1, 1, 1)
                                  .intersected(QRectF(m_target.rect()));
        // A call that takes the budget below zero is itself dropped, though its cost has already
        // been taken.
        m_budgetLeft -= BoundedPainting::kCallCost * double(std::max<qsizetype>(1, glyphs))
            + std::max(0.0, device.width() * device.height());
        if (m_budgetLeft < 0) {
            ++m_dropped;
            return false;
        }
        ++m_drawn;
        return true;
    }

    QImage& m_target;
    QPainter m_painter;
    double m_budgetLeft;
    int m_drawn = 0;
    int m_dropped = 0;
};

// The target is held by reference, and the engine paints straight into it.
BoundedPainting::BoundedPainting(QImage& target, double budget)
    : m_target(target)
    , m_engine(std::make_unique<BoundedPaintEngine>(target, budget))
{
}

BoundedPainting::~BoundedPainting() = default;

QPaintEngine* BoundedPainting::paintEngine() const
{
    return m_engine.get();
}

int BoundedPainting::callsDrawn() const
{
    return m_engine->callsDrawn();
}

int BoundedPainting::callsDropped() const
{
    return m_engine->callsDropped();
}

// Answers with the target image's size, depth and resolution, so painters on this device lay out
// as they would on the image. Physical DPI reports the logical DPI, and the pixel ratio is always
// 1.
int BoundedPainting::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return m_target.width();
    case PdmHeight:
        return m_target.height();
    case PdmWidthMM:
        return m_target.widthMM();
    case PdmHeightMM:
        return m_target.heightMM();
    case PdmNumColors:
        return m_target.colorCount();
    case PdmDepth:
        return m_target.depth();
    case PdmDpiX:
    case PdmPhysicalDpiX:
        return m_target.logicalDpiX();
    case PdmDpiY:
    case PdmPhysicalDpiY:
        return m_target.logicalDpiY();
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        // The scaled ratio is the scale factor itself, since the ratio is 1.
        return int(devicePixelRatioFScale());
    }
    // Any metric not listed answers 0.
    return 0;
}
