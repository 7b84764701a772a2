// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QPointF>
#include <QRectF>

// Where an arc of the ellipse in a box starts and how far it runs, in degrees counter-clockwise
// from three o'clock as QPainterPath::arcTo() counts them.
struct MetafileArc {
    double start = 0;
    double sweep = 0;
};

// The arc of the ellipse in `box` from the ray from its centre through `startRay` to the ray
// through `endRay`: counter-clockwise unless `clockwise`, and all the way round when both rays
// are the same. `box` must not be empty.
MetafileArc arcBetweenRays(const QRectF& box, const QPointF& startRay, const QPointF& endRay, bool clockwise);
