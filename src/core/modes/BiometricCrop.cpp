// SPDX-License-Identifier: GPL-2.0-or-later
#include "core/modes/BiometricCrop.h"

#include <algorithm>
#include <cmath>

#include "core/layout/CropToFill.h"
#include "core/modes/BiometricSheet.h"

namespace BiometricCrop {

namespace {

// The share of the picture the photo shows on each axis.
QSizeF shownShare(const QSizeF& picture, double zoom)
{
    // At zoom 1 this is the photo's 35 : 45 part, as large as the picture allows, in fractions;
    // the zoom divides both sides. Example: a 4000 × 3000 picture gives about 0.583 × 1, and about
    // 0.292 × 0.5 at zoom 2.
    const QSizeF whole
        = CropToFill::part(picture, QSizeF(BiometricSheet::kPhotoWidthMm, BiometricSheet::kPhotoHeightMm), {}).size();
    return whole / zoom;
}

double clampedZoom(double zoom)
{
    // NaN or any infinite zoom, positive infinity too, falls back to the least zoom.
    if (!std::isfinite(zoom))
        return kLeastZoom;
    return std::clamp(zoom, kLeastZoom, kMostZoom);
}

double clampedCentre(double centre, double share)
{
    if (std::isnan(centre))
        return 0.5;
    // This keeps the part's edges within 0 … 1: a share of 0.5 lets the centre range from 0.25 to
    // 0.75.
    return std::clamp(centre, share / 2, 1 - share / 2);
}

} // namespace

Placement clamped(const QSizeF& picture, const Placement& placement)
{
    const double zoom = clampedZoom(placement.zoom);
    const QSizeF share = shownShare(picture, zoom);
    return {zoom,
            {clampedCentre(placement.centre.x(), share.width()), clampedCentre(placement.centre.y(), share.height())}};
}

QRectF part(const QSizeF& picture, const Placement& placement)
{
    const Placement p = clamped(picture, placement);
    const QSizeF share = shownShare(picture, p.zoom);
    return {p.centre.x() - share.width() / 2, p.centre.y() - share.height() / 2, share.width(), share.height()};
}

Placement dragged(const QSizeF& picture, const Placement& placement, const QPointF& drag)
{
    if (!std::isfinite(drag.x()) || !std::isfinite(drag.y()))
        return clamped(picture, placement);
    const Placement p = clamped(picture, placement);
    const QSizeF share = shownShare(picture, p.zoom);
    // The drag counts in fractions of the photo, so the share scales it to fractions of the
    // picture: 0.1 across at a share of 0.5 moves the centre 0.05 to the left.
    return clamped(picture, {p.zoom, p.centre - QPointF(drag.x() * share.width(), drag.y() * share.height())});
}

Placement zoomed(const QSizeF& picture, const Placement& placement, double zoom)
{
    // The old placement is clamped first to get a valid centre; a lower zoom enlarges the part and
    // may push the centre inward.
    return clamped(picture, {zoom, clamped(picture, placement).centre});
}

} // namespace BiometricCrop
