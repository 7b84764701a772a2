// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

// The part of a picture a biometric photo shows, chosen by the user: a 35 : 45 part as large as
// the picture allows at zoom 1, smaller by the zoom, around a chosen centre. Centres and parts
// count in fractions of the picture (CropToFill.h), so the same part is cut from the window's
// copy and from a sharper one read again for printing. Every function keeps the part inside
// the picture.
namespace BiometricCrop {

inline constexpr double kLeastZoom = 1;
inline constexpr double kMostZoom = 4;

struct Placement {
    double zoom = kLeastZoom;
    QPointF centre{0.5, 0.5};
    bool operator==(const Placement&) const = default;
};

// The zoom brought into its range and the centre moved so that the part lies inside the picture.
Placement clamped(const QSizeF& picture, const Placement& placement);

// The part of a picture of size `picture` (any unit: only its proportions count) the photo shows.
QRectF part(const QSizeF& picture, const Placement& placement);

// After the user dragged the picture by `drag`, in fractions of the photo (0.1 across: a tenth
// of its width to the right). The picture follows the pointer, so the part moves the other way.
Placement dragged(const QSizeF& picture, const Placement& placement, const QPointF& drag);

// At another zoom around the same centre, as far as the picture's edges allow.
Placement zoomed(const QSizeF& picture, const Placement& placement, double zoom);

} // namespace BiometricCrop
