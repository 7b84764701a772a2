// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/WindowPlacement.h"

#include <algorithm>

namespace WindowPlacement {
namespace {

qint64 overlap(const QRect& a, const QRect& b)
{
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : qint64(common.width()) * common.height();
}

// The screen area `wanted` lands on; none when it touches no screen. The stored place is the
// window's top-left corner; the centre of a window far too large may lie on no screen at all.
const QRect* landingArea(const QRect& wanted, const QList<QRect>& available)
{
    for (const QPoint& point : {wanted.topLeft(), wanted.center()}) {
        for (const QRect& area : available) {
            if (area.contains(point))
                return &area;
        }
    }
    const QRect* best = nullptr;
    qint64 bestOverlap = 0;
    for (const QRect& area : available) {
        const qint64 shared = overlap(wanted, area);
        if (shared > bestOverlap) {
            best = &area;
            bestOverlap = shared;
        }
    }
    return best;
}

int clampedStart(int start, int length, int areaStart, int areaLength)
{
    return std::clamp(start, areaStart, areaStart + areaLength - length);
}

} // namespace

QRect fitOnScreen(const QRect& wanted, const QList<QRect>& available, const QRect& fallback)
{
    const QRect* landing = landingArea(wanted, available);
    const QRect& area = landing ? *landing : fallback;
    const QSize size = wanted.size().boundedTo(area.size());
    QRect placed(QPoint(), size);
    if (!landing) {
        placed.moveCenter(area.center());
        return placed;
    }
    placed.moveTopLeft(QPoint(clampedStart(wanted.x(), size.width(), area.x(), area.width()),
                              clampedStart(wanted.y(), size.height(), area.y(), area.height())));
    return placed;
}

} // namespace WindowPlacement
