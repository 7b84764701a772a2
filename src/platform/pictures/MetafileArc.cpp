// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/pictures/MetafileArc.h"

#include <cmath>
#include <numbers>

namespace {

// The angle of the ray from the centre of `box` through `point`, measured on the ellipse.
double angleOnEllipse(const QRectF& box, const QPointF& point)
{
    const QPointF centre = box.center();
    const double x = (point.x() - centre.x()) / box.width();
    const double y = (point.y() - centre.y()) / box.height();
    return std::atan2(-y, x) * 180.0 / std::numbers::pi;
}

} // namespace

MetafileArc arcBetweenRays(const QRectF& box, const QPointF& startRay, const QPointF& endRay, bool clockwise)
{
    MetafileArc arc;
    arc.start = angleOnEllipse(box, startRay);
    arc.sweep = angleOnEllipse(box, endRay) - arc.start;
    if (clockwise) {
        if (arc.sweep >= 0)
            arc.sweep -= 360.0;
    } else if (arc.sweep <= 0) {
        arc.sweep += 360.0;
    }
    return arc;
}
