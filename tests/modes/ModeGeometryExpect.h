// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QRectF>

#include <gtest/gtest.h>

#include "QtPrinting.h"
#include "core/units/TwipsRect.h"

// Millimetres in twips, worked out here rather than by the program's own conversion.
inline double mm(double millimetres)
{
    return millimetres / 25.4 * 1440;
}

// Rectangles of the layout arithmetic compared edge by edge, to a hundredth of a twip unless
// told otherwise; a failure names the rectangle.
inline void expectRect(const char* name, const TwipsRect& actual, const TwipsRect& expected, double tolerance = 0.01)
{
    SCOPED_TRACE(name);
    EXPECT_NEAR(actual.left, expected.left, tolerance) << ::testing::PrintToString(actual);
    EXPECT_NEAR(actual.top, expected.top, tolerance) << ::testing::PrintToString(actual);
    EXPECT_NEAR(actual.width, expected.width, tolerance) << ::testing::PrintToString(actual);
    EXPECT_NEAR(actual.height, expected.height, tolerance) << ::testing::PrintToString(actual);
}

inline void expectRect(const char* name, const QRectF& actual, const QRectF& expected, double tolerance = 0.01)
{
    expectRect(name, TwipsRect{actual.x(), actual.y(), actual.width(), actual.height()},
               TwipsRect{expected.x(), expected.y(), expected.width(), expected.height()}, tolerance);
}
