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
    QRect toPixels() const { return toDevicePixels(1.0); }
    // The same on a surface with `pixelRatio` device pixels to the logical pixel.
    QRect toDevicePixels(double pixelRatio) const
    {
        const auto pixel
            = [pixelRatio](double twips) { return int(std::lround(Units::twipsToPixels(twips) * pixelRatio)); };
        const int x = pixel(left);
        const int y = pixel(top);
        const int r = pixel(left + width);
        const int b = pixel(top + height);
        return QRect(x, y, std::max(0, r - x), std::max(0, b - y));
    }

    static TwipsRect fromPixels(const QRect& r)
    {
        return {Units::pixelsToTwips(r.x()), Units::pixelsToTwips(r.y()), Units::pixelsToTwips(r.width()),
                Units::pixelsToTwips(r.height())};
    }
};
