// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include "QtPrinting.h"
#include "app/MainWindowLayout.h"

using namespace MainWindowLayout;

namespace {

// Width and height are fixed separately: a width below 7155 becomes 7155, and a height below 7185
// jumps to 7800 rather than to 7185, as 7184 turning into 7800 while 7185 stays shows.
TEST(MainWindowLayout, minimum_size_widens_to_7155_but_raises_a_low_window_to_7800)
{
    struct Case {
        WindowSize requested, expected;
    };
    const Case cases[] = {
        {{7035, 7185}, {7155, 7185}},
        {{7155, 7184}, {7155, 7800}},
        {{6000, 5000}, {7155, 7800}},
        {{9000, 9000}, {9000, 9000}},
    };
    for (const Case& c : cases) {
        const WindowSize size = enforceMinimumSize(c.requested);
        EXPECT_DOUBLE_EQ(size.width, c.expected.width);
        EXPECT_DOUBLE_EQ(size.height, c.expected.height);
    }
}

TEST(MainWindowLayout, first_start_window_lays_out_frames_and_data_panel)
{
    // frame2 starts at 120 and ends at 4650; frame1 starts 120 further on, at 4770, and both are
    // 800 lower than the window.
    const Frames frames = layoutFrames({7155, 7185});
    EXPECT_EQ(frames.frame2, (TwipsRect{120, 0, 4530, 6385}));
    EXPECT_EQ(frames.frame1, (TwipsRect{4770, 0, 2185, 6385}));

    const DataPanel p = layoutDataPanel(DataPanel::design(), frames.frame2.width, frames.frame2.height);
    // The four top buttons of 993.75 with 105 gaps fill the 4290 width exactly (4×993.75 + 3×105 =
    // 4290); Command5 and Command6 leave an 825 gap, and Command7 and Command8 of 2145 each touch.
    const std::pair<const char*, std::pair<TwipsRect, TwipsRect>> expected[] = {
        {"Label1", {p.label1, {120, 240, 4290, 375}}},
        {"Text1", {p.text1, {120, 600, 4290, 285}}},
        {"Command1", {p.command1, {120, 960, 993.75, 855}}},
        {"Command2", {p.command2, {1218.75, 960, 993.75, 855}}},
        {"Command9", {p.command9, {2317.5, 960, 993.75, 855}}},
        {"Command4", {p.command4, {3416.25, 960, 993.75, 855}}},
        {"Frame3", {p.frame3, {120, 1920, 2415, 760}}},
        {"Picture9", {p.picture9, {2640, 2040, 1770, 760}}},
        {"Frame4", {p.frame4, {120, 2770, 4290, 1935}}},
        {"Command5", {p.command5, {120, 4810, 1732.5, 855}}},
        {"Command6", {p.command6, {2677.5, 4810, 1732.5, 855}}},
        {"Command7", {p.command7, {120, 5770, 2145, 495}}},
        {"Command8", {p.command8, {2265, 5770, 2145, 495}}},
    };
    for (const auto& [name, rects] : expected) {
        SCOPED_TRACE(name);
        EXPECT_EQ(rects.first, rects.second);
    }
}

TEST(MainWindowLayout, page_preview_keeps_a4_proportion_in_narrow_and_wide_frames)
{
    // A narrow frame bounds the width: 2185 minus 240 gives 1945, the height follows from 0.707,
    // and the page is centred vertically with a 60 offset.
    const TwipsRect narrow = fitPagePreview(2185, 6385);
    EXPECT_DOUBLE_EQ(narrow.width, 1945);
    EXPECT_DOUBLE_EQ(narrow.height, 1945 / 0.707);
    EXPECT_DOUBLE_EQ(narrow.left, 120);
    EXPECT_DOUBLE_EQ(narrow.top, (6385 - 1945 / 0.707) / 2 + 60);

    // A wide frame bounds the height instead: 4000 minus 340 gives the height, the top is fixed at
    // 230 and the width is centred.
    const TwipsRect wide = fitPagePreview(9000, 4000);
    EXPECT_DOUBLE_EQ(wide.height, 4000 - 340);
    EXPECT_DOUBLE_EQ(wide.width, (4000 - 340) * 0.707);
    EXPECT_DOUBLE_EQ(wide.top, 230);
    EXPECT_DOUBLE_EQ(wide.left, (9000 - wide.width) / 2);
}

TEST(MainWindowLayout, current_picture_box_is_the_largest_box_of_the_format)
{
    struct Case {
        const char* name;
        double containerWidth, containerHeight, longSide, shortSide;
        TwipsRect expected;
    };
    // The long side lies horizontally: 15x10 in a height of 760 gives 760×15/10 = 1140 wide,
    // centred at (1770−1140)/2 = 315; 18x13 across 1800 gives 1300 high with its top at 350.
    const Case cases[] = {
        {"10x15_height_bound", 1770, 760, 15, 10, {315, 0, 1140, 760}},
        {"square_in_wide_container", 1770, 760, 9, 9, {505, 0, 760, 760}},
        {"square_in_tall_container", 700, 900, 13, 13, {0, 100, 700, 700}},
        {"13x18_width_bound", 1800, 2000, 18, 13, {0, 1000 - 650, 1800, 1300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fitCurrentPictureBox(c.containerWidth, c.containerHeight, c.longSide, c.shortSide), c.expected);
    }
}

} // namespace
