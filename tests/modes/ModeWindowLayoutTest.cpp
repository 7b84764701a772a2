// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include "ModeGeometryExpect.h"
#include "core/modes/ModeWindowLayout.h"

using namespace ModeWindowLayout;

namespace {

// Each side is raised on its own: 5999 × 7200 becomes 6000 × 7200 with its height kept, and only
// 300 × 200 has both sides changed.
TEST(ModeWindowLayout, a_window_below_6000_by_5000_snaps_back_on_each_side_alone)
{
    struct Case {
        WindowSize requested, expected;
    };
    const Case cases[] = {
        {{9600, 7200}, {9600, 7200}}, {{6000, 5000}, {6000, 5000}}, {{5999, 7200}, {6000, 7200}},
        {{9600, 4999}, {9600, 5000}}, {{300, 200}, {6000, 5000}},
    };
    for (const Case& c : cases) {
        const WindowSize size = enforceMinimumSize(c.requested);
        // The requested size is printed with any failure, so the failing case is named.
        EXPECT_EQ(size, c.expected) << c.requested.width << " x " << c.requested.height;
    }
}

TEST(ModeWindowLayout, control_row_shares_the_width_right_of_frame3_among_three_buttons)
{
    // 5150 is the row's top and 9600 the window's width; the button band runs from 2715 to 9350,
    // so each of the three buttons gets (6635 − 2 × 150) / 3 = 2111.667.
    const ControlRow design = layoutControlRow(5150, 9600);
    expectRect("Frame3", design.frame3, {150, 5150, 2415, 1455});
    expectRect("Label1", design.label1, {2715, 5150, 6635, 615});
    expectRect("cmdEinrichten", design.cmdEinrichten, {2715, 5915, 2111.667, 640});
    expectRect("cmdStart", design.cmdStart, {4976.667, 5915, 2111.667, 640});
    expectRect("cmdAbbruch", design.cmdAbbruch, {7238.333, 5915, 2111.667, 640});
    // The last button ends 250 twips inside the window's right edge at any width.
    EXPECT_NEAR(design.cmdAbbruch.right(), 9600 - 250, 0.01);

    // At width 6000, Label1 is 6000 − 250 − 2715 = 3035 wide, and each button is (3035 − 300) / 3
    // = 911.667.
    const ControlRow smallest = layoutControlRow(2950, 6000);
    expectRect("Label1 at 6000", smallest.label1, {2715, 2950, 3035, 615});
    expectRect("cmdStart at 6000", smallest.cmdStart, {3776.667, 3715, 911.667, 640});
}

TEST(ModeWindowLayout, fit_proportion_is_bound_by_the_tighter_side_and_centred_on_the_other)
{
    // The results are relative to the area. Here 9200 × 4800 is wider than 29.7 : 21, so the
    // height binds: the width is 4800 × 29.7 / 21 = 6788.571 and the left is (9200 − 6788.571) /
    // 2.
    expectRect("landscape page in a wide area", fitProportion({150, 200, 9200, 4800}, 29.7, 21),
               {1205.714, 0, 6788.571, 4800});
    // In the tall area the width binds: the height is 5600 × 21 / 29.7 = 3959.596 and the top is
    // (6600 − 3959.596) / 2 = 1320.202.
    expectRect("landscape page in a tall area", fitProportion({150, 200, 5600, 6600}, 29.7, 21),
               {0, 1320.202, 5600, 3959.596});
    expectRect("photo frame, exact fit", fitProportion({0, 0, 330, 440}, 3.3, 4.4), {0, 0, 330, 440});
}

TEST(ModeWindowLayout, pictures_are_fitted_with_the_aspect_ratio_or_stretched_without)
{
    struct Case {
        const char* name;
        QSizeF picture;
        bool keepAspect;
        TwipsRect expected;
    };
    // In the 2670 × 1800 box the tall picture kept gets 1800 high and 900 wide with (2670 − 900) /
    // 2 = 885 at the left; the wide one gets 2670 × 667.5 with (1800 − 667.5) / 2 = 566.25 at the
    // top.
    const QSizeF box(2670, 1800);
    const Case cases[] = {
        {"tall picture kept: full height, centred across", {1000, 2000}, true, {885, 0, 900, 1800}},
        {"wide picture kept: full width, centred down", {4000, 1000}, true, {0, 566.25, 2670, 667.5}},
        {"picture of the box's shape kept: the whole box", {26700, 18000}, true, {0, 0, 2670, 1800}},
        {"tall picture stretched", {1000, 2000}, false, {0, 0, 2670, 1800}},
        {"wide picture stretched", {4000, 1000}, false, {0, 0, 2670, 1800}},
    };
    for (const Case& c : cases)
        expectRect(c.name, placePicture(c.picture, box, c.keepAspect), c.expected);
}

} // namespace
