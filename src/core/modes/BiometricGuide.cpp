// SPDX-License-Identifier: GPL-2.0-or-later
#include "core/modes/BiometricGuide.h"

#include "core/modes/BiometricSheet.h"

namespace BiometricGuide {

InPhoto inPhoto(const QRectF& photo)
{
    // Only the height converts millimetres, since the shape is taken as 35 : 45; a photo 450 high
    // gives 10 units per mm.
    const double perMmDown = photo.height() / BiometricSheet::kPhotoHeightMm;
    const auto y = [&](double mm) { return photo.top() + mm * perMmDown; };
    const auto across = [&](double mm) { return QLineF(photo.left(), y(mm), photo.right(), y(mm)); };
    InPhoto guide;
    // With the chin at 38 mm, the crown band runs from 2 mm (36 mm face) to 6 mm (32 mm face)
    // below the top edge.
    guide.crownHighest = across(kChinMm - kTallestFaceMm);
    guide.crownLowest = across(kChinMm - kShortestFaceMm);
    guide.chin = across(kChinMm);
    const double middle = photo.center().x();
    guide.middle = QLineF(middle, photo.top(), middle, photo.bottom());
    guide.crownBand
        = QRectF(QPointF(photo.left(), guide.crownHighest.y1()), QPointF(photo.right(), guide.crownLowest.y1()));
    guide.eyeBand = QRectF(QPointF(photo.left(), y(kEyesHighestMm)), QPointF(photo.right(), y(kEyesLowestMm)));
    return guide;
}

} // namespace BiometricGuide
