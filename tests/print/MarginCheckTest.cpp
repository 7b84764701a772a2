// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include "QtPrinting.h"
#include "core/print/MarginCheck.h"
#include "core/print/PrintableArea.h"
#include "core/units/Units.h"

namespace {

double mm(double millimetres)
{
    // All geometry here is in twips; millimetres go through centimetres.
    return Units::centimetresToTwips(millimetres / 10);
}

QRectF mmRect(double left, double top, double width, double height)
{
    return {mm(left), mm(top), mm(width), mm(height)};
}

// An A4 printer that cannot reach 4 mm on the left, 3 mm at the top, 5 mm on the right and
// 6 mm at the bottom of the upright sheet.
const QMarginsF kUprightMargins(mm(4), mm(3), mm(5), mm(6));

void expectNear(const QRectF& actual, const QRectF& expected)
{
    // Edges are compared with a tolerance, since the millimetre conversions leave rounding in the
    // values.
    EXPECT_NEAR(actual.left(), expected.left(), 1e-9) << "left";
    EXPECT_NEAR(actual.top(), expected.top(), 1e-9) << "top";
    EXPECT_NEAR(actual.right(), expected.right(), 1e-9) << "right";
    EXPECT_NEAR(actual.bottom(), expected.bottom(), 1e-9) << "bottom";
}

TEST(PrintableArea, the_upright_margins_turn_with_a_landscape_sheet)
{
    // Upright A4 is 210 × 297 mm, leaving 201 × 288 from (4, 3). Landscape: left 6 (upright
    // bottom), top 4 (upright left), right 3 and bottom 5, so 288 × 201 from (6, 4).
    expectNear(PrintableArea::onSheet(QSizeF(mm(210), mm(297)), kUprightMargins, false),
               mmRect(4, 3, 210 - 4 - 5, 297 - 3 - 6));
    // Turned: the upright bottom lies on the left, the upright left on top.
    expectNear(PrintableArea::onSheet(QSizeF(mm(297), mm(210)), kUprightMargins, true),
               mmRect(6, 4, 297 - 6 - 3, 210 - 4 - 5));
}

TEST(MarginCheck, finds_each_part_that_reaches_beyond_the_printable_area_by_side)
{
    // Reaching beyond x = 205 mm or y = 291 mm counts as a cut.
    const QRectF printable = mmRect(4, 3, 201, 288); // to 205 across and 291 down
    const struct {
        const char* name;
        QRectF extent;
        QMarginsF expectedMm; // all zero: not cut
    } rows[] = {
        {"inside", mmRect(10, 10, 90, 130), {}},
        {"touching every edge", mmRect(4, 3, 201, 288), {}},
        {"over the right edge", mmRect(110, 10, 100, 130), {0, 0, 5, 0}},
        {"over the top and left", mmRect(1, 1, 33, 44), {3, 2, 0, 0}},
        {"a vertical mark above the top", QRectF(QPointF(mm(10), mm(0.5)), QPointF(mm(10), mm(2.5))), {0, 2.5, 0, 0}},
        {"over the bottom by less than 0,05 mm", mmRect(10, 200, 10, 91.04), {}},
        {"over the bottom by a little more", mmRect(10, 200, 10, 91.06), {0, 0, 0, 0.06}},
        {"wider than the area", mmRect(0, 100, 210, 10), {4, 0, 5, 0}},
    };
    // For example, 110 + 100 = 210 lies 5 mm past 205 on the right, and a zero-width mark from 0.5
    // mm is 2.5 mm above the top at 3. A bottom 0.04 mm past 291 is not reported, but 0.06 mm past
    // is.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::vector<MarginCut> found = MarginCheck::cuts({{QStringLiteral("Teil"), row.extent}}, printable);
        // An all-zero expectation marks a row that must yield no cut at all.
        if (row.expectedMm.isNull()) {
            EXPECT_TRUE(found.empty());
            continue;
        }
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0].what, "Teil");
        EXPECT_NEAR(found[0].millimetres.left(), row.expectedMm.left(), 1e-6);
        EXPECT_NEAR(found[0].millimetres.top(), row.expectedMm.top(), 1e-6);
        EXPECT_NEAR(found[0].millimetres.right(), row.expectedMm.right(), 1e-6);
        EXPECT_NEAR(found[0].millimetres.bottom(), row.expectedMm.bottom(), 1e-6);
    }
}

TEST(MarginCheck, the_extent_of_lines_holds_every_end_point)
{
    // The ends come in either order; the extent must still span x 10 to 40 and y 5 to 50. With no
    // lines the extent is a null rectangle.
    const QLineF lines[] = {{30, 50, 10, 50}, {40, 20, 40, 5}};
    expectNear(MarginCheck::extentOfLines(lines), QRectF(QPointF(10, 5), QPointF(40, 50)));
    EXPECT_TRUE(MarginCheck::extentOfLines({}).isNull());
}

TEST(MarginCheck, the_question_names_every_part_with_its_sides_in_millimetres)
{
    const std::vector<MarginCut> cuts{
        {QStringLiteral("Bild 2"), {0, 0, 3.26, 0}},
        {QStringLiteral("Schneidmarken von Bild 2"), {1.04, 2, 6.24, 0.5}},
    };
    // Sides appear in the order left, top, right, bottom, and sides of zero are left out. Values
    // are rounded to one decimal with a decimal comma: 3.26 becomes 3,3, 1.04 becomes 1,0 and 6.24
    // becomes 6,2.
    EXPECT_EQ(MarginCheck::question(cuts),
              QStringLiteral("Der Drucker kann nicht bis an den Rand des Blattes drucken. Abgeschnitten würden:\n\n"
                             "Bild 2: rechts 3,3 mm\n"
                             "Schneidmarken von Bild 2: links 1,0 mm, oben 2,0 mm, rechts 6,2 mm, unten 0,5 mm\n\n"
                             "Trotzdem drucken?"));
}

} // namespace
