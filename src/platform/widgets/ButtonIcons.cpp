// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/widgets/ButtonIcons.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>

namespace ButtonIcons {

namespace {

// Every picture is drawn on a grid of 16 × 16 units, scaled to the size asked for.
constexpr double kGrid = 16.0;

// Set as the pen in DrawnIconEngine::paint() before each picture is drawn, so lines drawn without
// a pen of their own use it.
const QColor kOutline(60, 60, 60);

// Coordinates are in grid units; the .5 offsets put the 1-unit outlines on pixel centres at 16
// pixels. The back of the folder is drawn first so that its front covers it.
void drawFolder(QPainter& p)
{
    p.setBrush(QColor(214, 164, 54));
    p.drawPolygon(QPolygonF({{1.5, 3.5}, {6, 3.5}, {7.5, 5}, {13.5, 5}, {13.5, 13.5}, {1.5, 13.5}}));
    p.setBrush(QColor(246, 204, 96));
    p.drawPolygon(QPolygonF({{3.5, 7.5}, {15, 7.5}, {13.5, 13.5}, {1.5, 13.5}}));
}

void drawClipboard(QPainter& p)
{
    p.setBrush(QColor(176, 124, 72));
    p.drawRoundedRect(QRectF(2.5, 2.5, 11, 12.5), 1, 1);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 4.5, 7, 9));
    p.setBrush(QColor(170, 170, 170));
    p.drawRoundedRect(QRectF(5.5, 1, 5, 3), 1, 1);
    // These lines use the outline pen set in paint(); the brush does not affect them.
    p.drawLine(QPointF(6, 7.5), QPointF(10, 7.5));
    p.drawLine(QPointF(6, 10), QPointF(10, 10));
}

void drawScanner(QPainter& p)
{
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(QRectF(1.5, 7.5, 13, 6));
    p.setBrush(QColor(150, 150, 150));
    p.drawPolygon(QPolygonF({{1.5, 7.5}, {4, 2.5}, {14.5, 2.5}, {14.5, 7.5}}));
    // Changing the pen here lasts only for this picture, because paint() restores the painter
    // afterwards.
    p.setPen(QPen(QColor(70, 150, 230), 1.5));
    p.drawLine(QPointF(3.5, 10.5), QPointF(12.5, 10.5));
}

void drawBin(QPainter& p)
{
    p.setBrush(QColor(190, 196, 204));
    p.drawPolygon(QPolygonF({{3.5, 5.5}, {12.5, 5.5}, {11.5, 15}, {4.5, 15}}));
    p.drawRect(QRectF(2, 3.5, 12, 2));
    p.drawRect(QRectF(6.5, 1.5, 3, 2));
    p.drawLine(QPointF(6.5, 7.5), QPointF(6.5, 13));
    p.drawLine(QPointF(9.5, 7.5), QPointF(9.5, 13));
}

void drawArrow(QPainter& p, bool towardsLeft)
{
    QPolygonF arrow({{1.5, 8}, {7.5, 2}, {7.5, 5.5}, {14.5, 5.5}, {14.5, 10.5}, {7.5, 10.5}, {7.5, 14}});
    // The mirror maps x to 16 - x, so the tip at (1.5, 8) moves to (14.5, 8).
    if (!towardsLeft)
        arrow = QTransform(-1, 0, 0, 1, kGrid, 0).map(arrow);
    p.setBrush(QColor(66, 140, 214));
    p.drawPolygon(arrow);
}

void drawPrinter(QPainter& p)
{
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 1.5, 7, 5));
    p.setBrush(QColor(170, 170, 170));
    p.drawRoundedRect(QRectF(1.5, 5.5, 13, 6), 1, 1);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 9.5, 7, 5));
    p.setBrush(QColor(80, 190, 90));
    p.drawEllipse(QPointF(12.5, 7.5), 0.8, 0.8);
}

void drawChevrons(QPainter& p)
{
    p.setPen(QPen(kOutline, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({{3.5, 4}, {7.5, 8}, {3.5, 12}}));
    p.drawPolyline(QPolygonF({{8.5, 4}, {12.5, 8}, {8.5, 12}}));
}

// A Kind value outside these cases draws nothing.
void draw(Kind kind, QPainter& p)
{
    switch (kind) {
    case Kind::Open:
        return drawFolder(p);
    case Kind::Paste:
        return drawClipboard(p);
    case Kind::Scan:
        return drawScanner(p);
    case Kind::Discard:
        return drawBin(p);
    case Kind::Back:
        return drawArrow(p, true);
    case Kind::Forward:
        return drawArrow(p, false);
    case Kind::PrinterSetup:
        return drawPrinter(p);
    case Kind::More:
        return drawChevrons(p);
    }
}

class DrawnIconEngine : public QIconEngine {
public:
    explicit DrawnIconEngine(Kind kind)
        : m_kind(kind)
    {
    }

    // save() and restore() leave the caller's painter as it was. Translating and then scaling maps
    // the grid onto the rectangle: at 32 × 32, one unit is 2 pixels, and pen widths scale with it.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.topLeft());
        painter->scale(rect.width() / kGrid, rect.height() / kGrid);
        if (mode == QIcon::Disabled)
            painter->setOpacity(0.35);
        painter->setPen(QPen(kOutline, 1.0));
        draw(m_kind, *painter);
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        // The pixmap has size × scale device pixels, and setting the device pixel ratio keeps its
        // logical size at `size`. For example, 16 × 16 at scale 2 becomes 32 × 32 pixels.
        QPixmap pixmap(size * scale);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(), pixmap.size()), mode, state);
        painter.end();
        pixmap.setDevicePixelRatio(scale);
        return pixmap;
    }

    // The engine's only state is its kind, so a clone needs nothing else.
    QIconEngine* clone() const override { return new DrawnIconEngine(m_kind); }

private:
    Kind m_kind;
};

} // namespace

QIcon icon(Kind kind)
{
    // The QIcon takes ownership of the engine.
    return QIcon(new DrawnIconEngine(kind));
}

} // namespace ButtonIcons
