// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QRect>

#include <cmath>

#include "core/units/Units.h"

// A rectangle in twips as the layout arithmetic computes it, before any rounding to pixels.
struct TwipsRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    double right() const { return left + width; }
    double bottom() const { return top + height; }
    bool operator==(const TwipsRect&) const = default;

    // The widget geometry in logical pixels; edges are rounded so neighbours stay flush.
    QRect toPixels() const
    {
        const int x = int(std::lround(Units::twipsToPixels(left)));
        const int y = int(std::lround(Units::twipsToPixels(top)));
        const int r = int(std::lround(Units::twipsToPixels(left + width)));
        const int b = int(std::lround(Units::twipsToPixels(top + height)));
        return QRect(x, y, std::max(0, r - x), std::max(0, b - y));
    }

    static TwipsRect fromPixels(const QRect& r)
    {
        return {Units::pixelsToTwips(r.x()), Units::pixelsToTwips(r.y()), Units::pixelsToTwips(r.width()),
                Units::pixelsToTwips(r.height())};
    }
};
