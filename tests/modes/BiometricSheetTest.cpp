// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include "ModeGeometryExpect.h"
#include "core/modes/BiometricSheet.h"

using namespace BiometricSheet;

namespace {

// Builds a rectangle in grid()'s units from millimetres, using mm() on each side.
QRectF mmRect(double left, double top, double width, double height)
{
    return {mm(left), mm(top), mm(width), mm(height)};
}

// Printable areas of A4 (and one of Letter) in millimetres from the sheet's corner, with the
// grid that fits: columns, rows and the first photo's top-left corner.
struct Case {
    const char* name;
    QRectF printableMm;
    int columns;
    int rows;
    QPointF firstMm;
};

// Worked numbers for the rows: 5 columns need 5 × 35 + 4 × 2 = 183 mm, leaving 27 mm of A4's 210,
// so 13.5 mm on each side. 6 rows need 280 mm, leaving 17 mm of 297, so 8.5 mm on top. A printable
// height of 277 mm fits only 5 rows (233 mm), giving a top of 5 + 22 = 27 mm. On Letter, (215.9 −
// 183) / 2 = 16.45 and (279.4 − 233) / 2 = 23.2.
const Case kCases[] = {
    {"whole A4 sheet (PDF)", {0, 0, 210, 297}, 5, 6, {13.5, 8.5}},
    {"A4 with 6.35 mm all round", {6.35, 6.35, 197.3, 284.3}, 5, 6, {13.5, 8.5}},
    {"A4, 5 mm above and 15 mm below: one row less", {5, 5, 200, 277}, 5, 5, {13.5, 27}},
    {"A4 with 4 mm at the sides and 3 mm above and below", {4, 3, 202, 291}, 5, 6, {13.5, 8.5}},
    {"Letter", {0, 0, 215.9, 279.4}, 5, 5, {16.45, 23.2}},
    {"room for exactly one photo", {10, 20, 35, 45}, 1, 1, {10, 20}},
    {"room for two side by side and a hair", {0, 0, 72.01, 50}, 2, 1, {0.005, 2.5}},
};

TEST(BiometricSheet, photos_of_35_by_45_mm_2_mm_apart_centred_in_the_printable_area)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const QRectF printable
            = mmRect(c.printableMm.x(), c.printableMm.y(), c.printableMm.width(), c.printableMm.height());
        // The photos are expected in row order, so index k sits in column k % columns and row k /
        // columns.
        const Grid g = grid(printable);
        ASSERT_EQ(g.columns, c.columns);
        ASSERT_EQ(g.rows, c.rows);
        ASSERT_EQ(g.photos.size(), std::size_t(c.columns * c.rows));
        for (int k = 0; k < int(g.photos.size()); ++k) {
            const std::string name = "photo " + std::to_string(k);
            // The steps of 37 and 47 mm are one photo side plus the 2 mm gap.
            const double left = c.firstMm.x() + (k % c.columns) * 37;
            const double top = c.firstMm.y() + (k / c.columns) * 47;
            expectRect(name.c_str(), g.photos[std::size_t(k)], mmRect(left, top, 35, 45), 0.01);
            // The photos must lie inside the printable area, allowing 0.01 for unit rounding.
            EXPECT_TRUE(printable.adjusted(-0.01, -0.01, 0.01, 0.01).contains(g.photos[std::size_t(k)])) << name;
        }
    }
}

// On A4 the list holds the 4 column gaps first, then the 5 row gaps. Each line runs through the
// middle of its 2 mm gap, 1 mm past a photo's edge, and spans the whole grid.
TEST(BiometricSheet, a_cut_line_runs_through_the_middle_of_every_gap_across_the_grid)
{
    const Grid g = grid(mmRect(0, 0, 210, 297));
    ASSERT_EQ(g.cutLines.size(), 4u + 5u);
    // The first and last photos are the top-left and bottom-right corners in row order, so their
    // union is the grid's extent.
    const QRectF extent = g.photos.front().united(g.photos.back());
    for (int c = 1; c < 5; ++c) {
        const QLineF& line = g.cutLines[std::size_t(c - 1)];
        const double x = g.photos[std::size_t(c - 1)].right() + mm(1);
        EXPECT_NEAR(line.x1(), x, 0.01) << "column gap " << c;
        EXPECT_NEAR(line.x2(), x, 0.01);
        EXPECT_NEAR(line.y1(), extent.top(), 0.01);
        EXPECT_NEAR(line.y2(), extent.bottom(), 0.01);
    }
    for (int r = 1; r < 6; ++r) {
        const QLineF& line = g.cutLines[std::size_t(4 + r - 1)];
        const double y = g.photos[std::size_t((r - 1) * 5)].bottom() + mm(1);
        EXPECT_NEAR(line.y1(), y, 0.01) << "row gap " << r;
        EXPECT_NEAR(line.y2(), y, 0.01);
        EXPECT_NEAR(line.x1(), extent.left(), 0.01);
        EXPECT_NEAR(line.x2(), extent.right(), 0.01);
    }
    EXPECT_TRUE(grid(mmRect(0, 0, 35, 45)).cutLines.empty()) << "one photo has no neighbours";
}

// The first two areas are only a tenth of a millimetre short of one photo. An empty rectangle and
// a negative width must also give no photos, no lines and a columns × rows product of 0.
TEST(BiometricSheet, no_photo_where_not_even_one_fits)
{
    const QRectF tooSmall[] = {mmRect(0, 0, 34.9, 297), mmRect(0, 0, 210, 44.9), QRectF(), QRectF(0, 0, -5, 100)};
    for (const QRectF& printable : tooSmall) {
        const Grid g = grid(printable);
        EXPECT_TRUE(g.photos.empty());
        EXPECT_TRUE(g.cutLines.empty());
        EXPECT_EQ(g.columns * g.rows, 0);
    }
}

} // namespace
