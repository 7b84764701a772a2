// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// Conversions between the units the program works in: twips (1440 per inch) for window
// and printer geometry, logical screen pixels (96 per inch), centimetres and himetric
// (0.01 mm) for picture sizes.
namespace Units {

inline constexpr double kTwipsPerInch = 1440.0;
inline constexpr double kPixelsPerInch = 96.0;
inline constexpr double kTwipsPerPixel = kTwipsPerInch / kPixelsPerInch; // 15
inline constexpr double kCentimetresPerInch = 2.54;
inline constexpr double kHimetricPerInch = 2540.0;

constexpr double twipsToPixels(double twips)
{
    return twips / kTwipsPerPixel;
}
constexpr double pixelsToTwips(double pixels)
{
    return pixels * kTwipsPerPixel;
}
constexpr double centimetresToTwips(double cm)
{
    return cm * kTwipsPerInch / kCentimetresPerInch;
}
constexpr double millimetresToTwips(double mm)
{
    return centimetresToTwips(mm / 10);
}
constexpr double twipsToCentimetres(double twips)
{
    return twips * kCentimetresPerInch / kTwipsPerInch;
}
constexpr double pixelsToHimetric(double pixels)
{
    return pixels * kHimetricPerInch / kPixelsPerInch;
}
constexpr double himetricToPixels(double himetric)
{
    return himetric * kPixelsPerInch / kHimetricPerInch;
}
constexpr double himetricToTwips(double himetric)
{
    return himetric * kTwipsPerInch / kHimetricPerInch;
}
constexpr double twipsToHimetric(double twips)
{
    return twips * kHimetricPerInch / kTwipsPerInch;
}

} // namespace Units
