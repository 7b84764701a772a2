// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QLineF>
#include <QRectF>

// The guide drawn over the enlarged biometric photo while the user places the face: the chin
// line, the band where the top of the head (the crown) must lie for a face 32 to 36 mm high,
// the band for the eyes and the middle line. Measures are millimetres down from the photo's
// top edge on the 3.5 cm × 4.5 cm photo. The guide is a help on screen and is never printed.
namespace BiometricGuide {

inline constexpr double kShortestFaceMm = 32;
inline constexpr double kTallestFaceMm = 36;
inline constexpr double kChinMm = 38;
// Eyes lie about half way between chin and crown: 45 to 55 % of the face above the chin.
inline constexpr double kEyesHighestMm = 18;
inline constexpr double kEyesLowestMm = 24;

struct InPhoto {
    QLineF crownHighest; // the top of the head of a face 36 mm high
    QLineF crownLowest;  // the top of the head of a face 32 mm high
    QLineF chin;
    QLineF middle;    // top to bottom through the middle of the photo
    QRectF crownBand; // between the two crown lines
    QRectF eyeBand;
};

// The guide for a photo drawn at `photo` (any unit, the photo's 35 : 45 shape assumed).
InPhoto inPhoto(const QRectF& photo);

} // namespace BiometricGuide
