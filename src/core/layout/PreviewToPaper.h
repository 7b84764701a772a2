// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "core/units/TwipsRect.h"

// How the page preview maps onto the printer's page. The preview's outer size P1W × P1H stands
// for the whole sheet, and so does the printer's page PW × PH; a frame of the preview lands on
// paper scaled by PW ÷ P1W across and by PH ÷ P1H down, each direction on its own, so the
// layout is stretched onto the printer's full page whatever its proportions.
struct PreviewToPaper {
    double previewWidth = 0;  // P1W, twips
    double previewHeight = 0; // P1H, twips
    double paperWidth = 0;    // PW, twips, in the current orientation
    double paperHeight = 0;   // PH

    // Multiplied before divided, so that a measure of c cm comes out as c × PW ÷ 21 exactly.
    double across(double previewTwips) const { return previewTwips * paperWidth / previewWidth; }
    double down(double previewTwips) const { return previewTwips * paperHeight / previewHeight; }

    // A frame's rectangle (twips in the preview's inner area) on paper.
    TwipsRect frameOnPaper(const TwipsRect& frame) const
    {
        return {across(frame.left), down(frame.top), across(frame.width), down(frame.height)};
    }
};

// Positions go to the printer as single-precision numbers.
inline double inSinglePrecision(double value)
{
    return double(float(value));
}
