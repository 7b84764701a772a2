// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/pictures/WmfBudget.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kAreaBudget = 10000; // times the target's area
// The target area the budget grows with at most: the largest picture a slot holds.
constexpr double kLargestBudgetedArea = 1200.0 * 1200.0;
// Budget pixels a pixel of a curved outline's area costs: measured, an antialiased ellipse
// takes about 0.5 ns a pixel, five times a rectangle.
constexpr double kCurvedPixelCost = 5;
// However few pixels it covers, a curve is made into a path and flattened first, and the
// rasteriser walks every device row it crosses: measured, an ellipse of one or two pixels
// takes 1.5 to 2 microseconds, and one 26 pixels high 9 microseconds.
constexpr double kCurveCost = 15000;
constexpr double kCurveRowCost = 2500;
// Budget pixels one unit of fill work (see fillWork) costs: measured, a unit takes up to
// 80 ns and painting a pixel about 0.1 ns, so this spends the budget in a few seconds.
constexpr double kCellCost = 250;
// Budget pixels a wide pen costs per device row an edge crosses and pixel of pen width, up to
// kWidestCharged pixels: measured, a zigzag of 8000 points 700 rows high with a 3 px pen
// takes 0.7 to 2 s in pieces, 45 to 130 ns per row and pixel, so this spends the budget in
// a few seconds.
constexpr double kStrokeRowCost = 300;
constexpr double kWidestCharged = 4;
// Budget pixels a glyph costs besides its area: measured, drawing text character by character
// takes about 1.5 microseconds a glyph.
constexpr double kGlyphCost = 20000;
// Decoding a bitmap takes a few nanoseconds per pixel: 64 million pixels take well under a
// second, and no more than two bitmaps as large as Qt's allocation limit allows.
constexpr qint64 kDecodePixels = qint64(64) * 1024 * 1024;
constexpr qint64 kKeptBytes = qint64(64) * 1024 * 1024;

// Length of [from, to] within [0, size].
double spanWithin(double from, double to, double size)
{
    return std::clamp(to, 0.0, size) - std::clamp(from, 0.0, size);
}

} // namespace

WmfBudget::WmfBudget(const QPainter& painter, const QSizeF& viewport)
    : m_painter(painter)
    , m_viewport(viewport)
    , m_areaLeft(kAreaBudget * std::clamp(viewport.width() * viewport.height(), 1.0, kLargestBudgetedArea))
    , m_decodeLeft(kDecodePixels)
    , m_keepLeft(kKeptBytes)
{
}

// One device pixel more on each side stands for a cosmetic pen and antialiasing, and gives
// an upright edge the width it takes to rasterise.
double WmfBudget::deviceArea(const QRectF& logicalBounds) const
{
    const QRectF device = m_painter.transform().mapRect(logicalBounds).adjusted(-1, -1, 1, 1);
    const QRectF covered = device.intersected(QRectF(QPointF(), m_viewport));
    return std::max(1.0, covered.width() * covered.height());
}

// Joins and caps reach up to the pen's width beyond the line.
double WmfBudget::outlinedArea(const QRectF& logicalBounds) const
{
    const QPen& pen = m_painter.pen();
    const double grow = pen.style() == Qt::NoPen ? 0 : pen.widthF();
    return deviceArea(logicalBounds.adjusted(-grow, -grow, grow, grow));
}

double WmfBudget::curvedArea(const QRectF& logicalBounds) const
{
    const QRectF device = m_painter.transform().mapRect(logicalBounds);
    const double rows = spanWithin(device.top() - 1, device.bottom() + 1, m_viewport.height());
    return kCurvedPixelCost * outlinedArea(logicalBounds) + kCurveCost + kCurveRowCost * rows;
}

// Each edge is stroked, and rasterised for a fill, on its own: a shape of many edges costs
// the sum of their areas, however small the shape.
double WmfBudget::edgesArea(const QPolygonF& points, bool closed) const
{
    double area = 0;
    for (qsizetype i = 1; i < points.size(); ++i)
        area += outlinedArea(QRectF(points[i - 1], points[i]).normalized());
    if (closed && points.size() > 2)
        area += outlinedArea(QRectF(points.back(), points.front()).normalized());
    return area;
}

// Filling keeps a list of cells for each device row, one cell for each column an edge
// passes, and sorts every new cell into its row's list. The work is about the cells times
// the cells per row (the list length, at most the shape's width), so a zigzag of a few
// thousand points from top to bottom of the target takes half a minute.
double WmfBudget::fillWork(const QList<QPolygonF>& polygons) const
{
    if (m_painter.brush().style() == Qt::NoBrush)
        return 0;
    const QTransform& transform = m_painter.transform();
    const auto cells = [&](const QRectF& logical) {
        const QRectF device = transform.mapRect(logical);
        return std::pair(spanWithin(device.top(), device.bottom(), m_viewport.height()),
                         spanWithin(device.left(), device.right(), m_viewport.width()));
    };
    double sum = 0;
    QRectF bounds;
    for (const QPolygonF& points : polygons) {
        for (qsizetype i = 0; i < points.size(); ++i) {
            const auto [rows, columns] = cells(QRectF(points[i], points[(i + 1) % points.size()]).normalized());
            sum += rows + columns;
        }
        bounds |= points.boundingRect();
    }
    const auto [rows, columns] = cells(bounds);
    const double perRow = std::min(sum / std::max(1.0, rows), columns);
    return kCellCost * sum * std::max(1.0, perRow);
}

// A wide pen's outline is filled like a polygon, even when stroked in pieces, so each edge
// costs about the device rows it crosses, times the pen's width; thin pens are drawn by a
// faster way.
double WmfBudget::strokeWork(const QPolygonF& points, bool closed) const
{
    const double width = devicePenWidth();
    if (m_painter.pen().style() == Qt::NoPen || width <= kThinPen || points.size() < 2)
        return 0;
    const QTransform& transform = m_painter.transform();
    double rows = 0;
    const qsizetype edges = closed ? points.size() : points.size() - 1;
    for (qsizetype i = 0; i < edges; ++i) {
        const QRectF device = transform.mapRect(QRectF(points[i], points[(i + 1) % points.size()]).normalized());
        rows += spanWithin(device.top(), device.bottom(), m_viewport.height()) + 1;
    }
    return kStrokeRowCost * rows * std::min(width, kWidestCharged);
}

double WmfBudget::textWork(const QRectF& deviceBox, qsizetype glyphs) const
{
    const QRectF covered = deviceBox.adjusted(-1, -1, 1, 1).intersected(QRectF(QPointF(), m_viewport));
    return std::max(1.0, covered.width() * covered.height()) + kGlyphCost * double(glyphs);
}

bool WmfBudget::spend(double work)
{
    m_areaLeft -= work;
    return m_areaLeft >= 0;
}

bool WmfBudget::decode(qint64 pixels)
{
    if (pixels < 0 || pixels > m_decodeLeft)
        return false;
    m_decodeLeft -= pixels;
    return true;
}

bool WmfBudget::keep(qint64 bytes)
{
    if (bytes < 0 || bytes > m_keepLeft)
        return false;
    m_keepLeft -= bytes;
    return true;
}

void WmfBudget::giveBack(qint64 bytes)
{
    m_keepLeft = std::min(kKeptBytes, m_keepLeft + bytes);
}

double WmfBudget::devicePenWidth() const
{
    const QTransform& transform = m_painter.transform();
    return m_painter.pen().widthF() * std::max(std::abs(transform.m11()), std::abs(transform.m22()));
}
