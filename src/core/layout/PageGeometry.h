// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "core/units/TwipsRect.h"

// The A4 portrait page and its mapping onto the page preview Picture1. Layout measures are
// centimetres from the page's top-left corner; the preview stretches 21 cm across its outer
// width P1W and 29.7 cm down its outer height P1H, each direction on its own, because the
// preview keeps the proportion 0.707 rather than exactly 21 : 29.7.
namespace PageGeometry {

inline constexpr double kPageWidthCm = 21.0;
inline constexpr double kPageHeightCm = 29.7;

// A rectangle of the page in centimetres: left and top edge, width and height.
struct CmRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    bool operator==(const CmRect&) const = default;
};

// A left edge or a width of c cm, in preview twips.
constexpr double acrossToTwips(double cm, double p1w)
{
    return cm * p1w / kPageWidthCm;
}
// A top edge or a height of c cm, in preview twips.
constexpr double downToTwips(double cm, double p1h)
{
    return cm * p1h / kPageHeightCm;
}
// The way back, as printing reads a frame: v twips across or down, in centimetres of the page.
constexpr double acrossToCm(double twips, double p1w)
{
    return twips * kPageWidthCm / p1w;
}
constexpr double downToCm(double twips, double p1h)
{
    return twips * kPageHeightCm / p1h;
}

// A page rectangle as a frame rectangle in the preview (twips from Picture1's inner corner).
constexpr TwipsRect toPreviewTwips(const CmRect& cm, double p1w, double p1h)
{
    return {acrossToTwips(cm.left, p1w), downToTwips(cm.top, p1h), acrossToTwips(cm.width, p1w),
            downToTwips(cm.height, p1h)};
}

} // namespace PageGeometry
