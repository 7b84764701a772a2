// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include "ModeGeometryExpect.h"
#include "core/modes/WholePageLayout.h"
#include "core/units/Units.h"

using namespace WholePageLayout;

namespace {

// Centimetres in twips through the program's own conversion, so the paper expectations are written
// in cm.
double cm(double centimetres)
{
    return Units::centimetresToTwips(centimetres);
}

// The preview's page is fitted 29.7 : 21 into picVorschau. The printable box is relative to that
// page: its margin is 6788.571 × 1.5 / 29.7 = 342.857, its width 26.7 cm and its height 4800 × 18
// / 21 = 4114.286.
TEST(WholePageLayout, design_size_window)
{
    const Layout l = layout({9600, 7200});
    expectRect("picVorschau", l.picVorschau, {150, 200, 9200, 4800});
    expectRect("picVorschauInnen", l.picVorschauInnen, {1205.714, 0, 6788.571, 4800});
    expectRect("picVorschauMitRand", l.picVorschauMitRand, {342.857, 342.857, 6102.857, 4114.286});
    expectRect("Frame3", l.controls.frame3, {150, 5150, 2415, 1455});
    expectRect("Label1", l.controls.label1, {2715, 5150, 6635, 615});
    expectRect("cmdEinrichten", l.controls.cmdEinrichten, {2715, 5915, 2111.667, 640});
    expectRect("cmdAbbruch", l.controls.cmdAbbruch, {7238.333, 5915, 2111.667, 640});
}

TEST(WholePageLayout, smallest_window)
{
    // At the smallest size, picVorschau is 5600 × 2600, so the page is 2600 × 29.7 / 21 = 3677.143
    // wide, centred across.
    const Layout l = layout({6000, 5000});
    expectRect("picVorschau", l.picVorschau, {150, 200, 5600, 2600});
    expectRect("picVorschauInnen", l.picVorschauInnen, {961.429, 0, 3677.143, 2600});
    expectRect("picVorschauMitRand", l.picVorschauMitRand, {185.714, 185.714, 3305.714, 2228.571});
    expectRect("Frame3", l.controls.frame3, {150, 2950, 2415, 1455});
    expectRect("cmdStart", l.controls.cmdStart, {3776.667, 3715, 911.667, 640});
}

TEST(WholePageLayout, tall_window_centres_the_page_vertically)
{
    // The 5600-wide area is the tighter side, so the page is 3959.596 high and the box's margin is
    // 5600 × 1.5 / 29.7 = 282.828.
    const Layout l = layout({6000, 9000});
    expectRect("picVorschauInnen", l.picVorschauInnen, {0, 1320.202, 5600, 3959.596});
    expectRect("picVorschauMitRand", l.picVorschauMitRand, {282.828, 282.828, 5034.343, 3393.939});
}

// Whatever the window's size, the printable box on paper is the sheet less 1.5 cm on each side.
TEST(WholePageLayout, printable_box_is_26_7_by_18_cm_at_1_5_cm_at_any_window_size)
{
    // The window sizes include tall and very wide windows, so bounds by height and by width both
    // reach pictureOnPaper.
    const ModeWindowLayout::WindowSize sizes[] = {{9600, 7200}, {6000, 5000}, {6000, 9000}, {20000, 6000}};
    for (const auto& size : sizes) {
        const Layout l = layout(size);
        const TwipsRect& box = l.picVorschauMitRand;
        // A picture covering the whole printable box, mapped from preview to paper, gives the
        // box's own place on paper.
        const QRectF paper = pictureOnPaper(l.picVorschauInnen, box, {0, 0, box.width, box.height});
        expectRect("printable box on paper", paper, {cm(1.5), cm(1.5), cm(26.7), cm(18)});
    }
}

TEST(WholePageLayout, picture_on_paper_follows_the_fit_in_the_preview)
{
    struct Case {
        const char* name;
        QSizeF picture;
        bool keepAspect;
        QRectF expectedCm;
    };
    // A tall picture kept is 18 cm high and 9 cm wide, at 1.5 + (26.7 − 9) / 2 = 10.35 cm across;
    // a wide one is 26.7 × 6.675 cm, at 1.5 + (18 − 6.675) / 2 = 7.1625 cm down.
    const Case cases[] = {
        {"tall picture kept: 18 cm high, centred across", {1000, 2000}, true, {10.35, 1.5, 9, 18}},
        {"wide picture kept: 26.7 cm wide, centred down", {4000, 1000}, true, {1.5, 7.1625, 26.7, 6.675}},
        {"picture of the box's shape kept", {2670, 1800}, true, {1.5, 1.5, 26.7, 18}},
        {"picture of the box's shape stretched", {2670, 1800}, false, {1.5, 1.5, 26.7, 18}},
        {"tall picture stretched", {1000, 2000}, false, {1.5, 1.5, 26.7, 18}},
    };
    const Layout l = layout({9600, 7200});
    const QSizeF box(l.picVorschauMitRand.width, l.picVorschauMitRand.height);
    for (const Case& c : cases) {
        // The picture is fitted in the preview's box in twips first and then mapped to paper, as
        // the preview and the printout share one fit.
        const TwipsRect image = ModeWindowLayout::placePicture(c.picture, box, c.keepAspect);
        const QRectF paper = pictureOnPaper(l.picVorschauInnen, l.picVorschauMitRand, image);
        const QRectF& e = c.expectedCm;
        expectRect(c.name, paper, {cm(e.x()), cm(e.y()), cm(e.width()), cm(e.height())}, 0.05);
    }
}

TEST(WholePageLayout, cut_marks_continue_the_edges_from_0_1_to_0_6_cm_beyond_the_corners)
{
    const QRectF picture(1000, 2000, 3000, 4000);
    // Each mark starts 0.1 cm from the corner and ends 0.6 cm from it, leaving a gap at the corner
    // itself.
    const double g = cm(0.1);
    const double e = cm(0.6);
    const QLineF expected[] = {
        {1000 - g, 2000, 1000 - e, 2000}, {1000, 2000 - g, 1000, 2000 - e}, // top left
        {4000 + g, 2000, 4000 + e, 2000}, {4000, 2000 - g, 4000, 2000 - e}, // top right
        {1000 - g, 6000, 1000 - e, 6000}, {1000, 6000 + g, 1000, 6000 + e}, // bottom left
        {4000 + g, 6000, 4000 + e, 6000}, {4000, 6000 + g, 4000, 6000 + e}, // bottom right
    };
    // The marks come in corner order (top left, top right, bottom left, bottom right), each corner
    // giving its horizontal mark before its vertical one.
    const std::array<QLineF, 8> marks = cutMarks(picture);
    for (std::size_t i = 0; i < marks.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "mark " << i + 1);
        EXPECT_NEAR(marks[i].x1(), expected[i].x1(), 1e-9);
        EXPECT_NEAR(marks[i].y1(), expected[i].y1(), 1e-9);
        EXPECT_NEAR(marks[i].x2(), expected[i].x2(), 1e-9);
        EXPECT_NEAR(marks[i].y2(), expected[i].y2(), 1e-9);
    }
}

TEST(WholePageLayout, the_preview_shows_the_marks_at_the_printed_places_scaled_to_its_page)
{
    const Layout l = layout({9600, 7200});
    const TwipsRect& page = l.picVorschauInnen;
    const TwipsRect& box = l.picVorschauMitRand;
    // The preview's page stands for 29.7 cm across and 21 cm down.
    const double across = page.width / cm(29.7);
    const double down = page.height / cm(21);
    const struct {
        const char* name;
        TwipsRect image; // in the printable box
    } rows[] = {
        {"the whole printable box", {0, 0, box.width, box.height}},
        {"a tall picture centred across", {box.width / 3, 0, box.width / 3, box.height}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The top left corner of the picture in the page, and the first mark 0.1 cm to 0.6 cm left of it.
        const double left = box.left + row.image.left;
        const double top = box.top + row.image.top;
        // cutMarksInPreview returns marks in page coordinates, with the cm gap and length scaled
        // by the page.
        const std::array<QLineF, 8> marks = cutMarksInPreview(l, row.image);
        EXPECT_NEAR(marks[0].x1(), left - cm(0.1) * across, 1e-6);
        EXPECT_NEAR(marks[0].x2(), left - cm(0.6) * across, 1e-6);
        EXPECT_NEAR(marks[0].y1(), top, 1e-6);
        // The bottom right corner's vertical mark runs down from 0.1 cm below it.
        const double bottom = top + row.image.height;
        const double right = left + row.image.width;
        EXPECT_NEAR(marks[7].x1(), right, 1e-6);
        // Mark 7 is the bottom right vertical mark, so only its y grows while x stays at the right
        // edge.
        EXPECT_NEAR(marks[7].y1(), bottom + cm(0.1) * down, 1e-6);
        EXPECT_NEAR(marks[7].y2(), bottom + cm(0.6) * down, 1e-6);
    }
}

} // namespace
