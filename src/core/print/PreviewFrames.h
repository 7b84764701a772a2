// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <array>
#include <cstddef>

#include "core/units/TwipsRect.h"

struct Arrangement;

// The page preview as printing reads it back: the outer size of Picture1 (P1W × P1H, the whole
// sheet) and the four slot frames Picture5 … Picture8, in twips exactly as the last
// arrangement placed them (the frames count from Picture1's inner top-left corner).
struct PreviewFrames {
    double outerWidth = 0;             // P1W
    double outerHeight = 0;            // P1H
    std::array<TwipsRect, 4> frames{}; // index 0 is slot 1

    // The frame of slot k, 1 to 4.
    const TwipsRect& frame(int k) const { return frames.at(std::size_t(k - 1)); }

    // The frames an arrangement gives a preview of outer size p1w × p1h: a placed slot's
    // rectangle of the page in twips (centimetres times p1w ÷ 21 across, p1h ÷ 29.7 down), a
    // frameless or dropped slot a zero rectangle. The page preview places its frames from it.
    static PreviewFrames fromArrangement(const Arrangement& arrangement, double p1w, double p1h);
};
