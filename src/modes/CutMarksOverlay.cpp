// SPDX-License-Identifier: GPL-2.0-or-later
#include "modes/CutMarksOverlay.h"

#include <QPainter>

#include <cmath>

#include "core/units/Units.h"

namespace {

// Each end is rounded on its own, at 15 twips per pixel, to stay in step with other rounded twips
// geometry.
QPoint toPixels(const QPointF& twips)
{
    return QPoint(int(std::lround(Units::twipsToPixels(twips.x()))), int(std::lround(Units::twipsToPixels(twips.y()))));
}

// Returns -1, 0 or 1, the step taken along an axis when a mark collapses to a point.
int sign(double value)
{
    return value > 0 ? 1 : value < 0 ? -1 : 0;
}

} // namespace

CutMarksOverlay::CutMarksOverlay(QWidget* parent)
    : QWidget(parent)
{
    // Mouse events pass through to the page, and no system background is painted, so the page
    // shows between the marks.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void CutMarksOverlay::setMarks(std::vector<QLineF> twips)
{
    m_marks = std::move(twips);
    update();
}

void CutMarksOverlay::paintEvent(QPaintEvent*)
{
    // With no marks, no painter is opened at all.
    if (m_marks.empty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::black, 0));
    for (const QLineF& mark : m_marks) {
        // For example, a mark from (0,0) to (7,0) twips rounds both ends to pixel (0,0), so its
        // end is moved to (1,0).
        const QPoint from = toPixels(mark.p1());
        QPoint to = toPixels(mark.p2());
        // However small the preview, a mark keeps at least one pixel.
        if (to == from)
            to += QPoint(sign(mark.dx()), sign(mark.dy()));
        painter.drawLine(from, to);
    }
}
