// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QRectF>

#include <gtest/gtest.h>

#include <functional>
#include <string>

// Helpers to find what a print put on a rasterised page.
namespace PageCheck {

inline constexpr double kMillimetresPerTwip = 25.4 / 1440.0;

inline bool isRed(QRgb pixel)
{
    return qRed(pixel) > 200 && qGreen(pixel) < 80 && qBlue(pixel) < 80;
}

inline bool isDark(QRgb pixel)
{
    return qRed(pixel) < 100 && qGreen(pixel) < 100 && qBlue(pixel) < 100;
}

inline bool isWhite(QRgb pixel)
{
    return qRed(pixel) > 240 && qGreen(pixel) > 240 && qBlue(pixel) > 240;
}

// The smallest rectangle holding every pixel that matches; empty when none does.
inline QRect boundingBox(const QImage& page, const std::function<bool(QRgb)>& matches)
{
    QRect box;
    for (int y = 0; y < page.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(page.constScanLine(y));
        for (int x = 0; x < page.width(); ++x) {
            if (matches(line[x]))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// A rectangle of pixels (edges at pixel boundaries) in millimetres, for a page rasterised at
// the given resolution.
inline QRectF toMillimetres(const QRect& pixels, int dotsPerInch)
{
    const double mmPerPixel = 25.4 / dotsPerInch;
    return QRectF(pixels.x() * mmPerPixel, pixels.y() * mmPerPixel, pixels.width() * mmPerPixel,
                  pixels.height() * mmPerPixel);
}

inline QRectF twipsToMillimetres(const QRectF& twips)
{
    return QRectF(twips.x() * kMillimetresPerTwip, twips.y() * kMillimetresPerTwip, twips.width() * kMillimetresPerTwip,
                  twips.height() * kMillimetresPerTwip);
}

// Each edge of a rectangle found on the page within 0.3 mm of where it belongs.
inline void expectNearMm(const QRectF& actual, const QRectF& expected, const std::string& what)
{
    constexpr double toleranceMm = 0.3;
    SCOPED_TRACE(what);
    EXPECT_NEAR(actual.left(), expected.left(), toleranceMm) << "left edge";
    EXPECT_NEAR(actual.top(), expected.top(), toleranceMm) << "top edge";
    EXPECT_NEAR(actual.right(), expected.right(), toleranceMm) << "right edge";
    EXPECT_NEAR(actual.bottom(), expected.bottom(), toleranceMm) << "bottom edge";
}

} // namespace PageCheck
