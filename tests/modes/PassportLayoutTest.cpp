// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include "ModeGeometryExpect.h"
#include "core/modes/PassportLayout.h"
#include "core/units/Units.h"

using namespace PassportLayout;

namespace {

// Centimetres in twips through the program's own conversion, so the expected paper places are
// given in cm.
double cm(double centimetres)
{
    return Units::centimetresToTwips(centimetres);
}

// A 3 : 4 portrait picture used as the photo when the test has no other shape to check.
const QSizeF kPortrait3To4(3000, 4000);

TEST(PassportLayout, design_size_window)
{
    const Layout l = layout({9600, 7200}, kPortrait3To4, true);
    expectRect("lblVorschau", l.lblVorschau, {150, 200, 1575, 255});
    expectRect("picVorschau", l.picVorschau, {150, 455, 4450, 4545});
    // The sheet is fitted 21 : 29.7 into the 4450 × 4545 preview: 4545 × 21 / 29.7 = 3213.636
    // wide, centred at (4450 − 3213.636) / 2.
    expectRect("picSeite", l.picSeite, {618.182, 0, 3213.636, 4545});
    // Frame 0 is 3.3 cm of the sheet's 21 cm, 3213.636 × 3.3 / 21 = 505 wide, at 1.5 cm across and
    // 0.1 cm down, scaled the same way.
    expectRect("frame 0", l.frame0, {229.545, 15.303, 505, 673.333});
    expectRect("lblVorschau2", l.lblVorschau2, {4750, 200, 1335, 255});
    expectRect("picVorschau2", l.picVorschau2, {4750, 455, 4450, 4545});
    // The enlarged frame keeps the 3.3 : 4.4 shape: 4545 × 3.3 / 4.4 = 3408.75 wide, centred in
    // the 4450-wide preview.
    expectRect("picPassbildGroß", l.picPassbildGroß, {520.625, 0, 3408.75, 4545});
    expectRect("Frame3", l.controls.frame3, {150, 5150, 2415, 1455});
    expectRect("Label1", l.controls.label1, {2715, 5150, 6635, 615});
    expectRect("cmdStart", l.controls.cmdStart, {4976.667, 5915, 2111.667, 640});
}

TEST(PassportLayout, smallest_window)
{
    const Layout l = layout({6000, 5000}, kPortrait3To4, true);
    expectRect("picVorschau", l.picVorschau, {150, 455, 2650, 2345});
    expectRect("picSeite", l.picSeite, {495.960, 0, 1658.081, 2345});
    expectRect("frame 0", l.frame0, {118.434, 7.896, 260.556, 347.407});
    expectRect("picVorschau2", l.picVorschau2, {2950, 455, 2650, 2345});
    expectRect("picPassbildGroß", l.picPassbildGroß, {445.625, 0, 1758.75, 2345});
    expectRect("Frame3", l.controls.frame3, {150, 2950, 2415, 1455});
    expectRect("cmdAbbruch", l.controls.cmdAbbruch, {4838.333, 3715, 911.667, 640});
}

TEST(PassportLayout, narrow_tall_window_centres_sheet_and_photo_vertically)
{
    // The previews are only 2650 wide here, so the width binds: the sheet is 2650 × 29.7 / 21 =
    // 3747.857 high and centred in the 9345-high preview.
    const Layout l = layout({6000, 12000}, kPortrait3To4, true);
    expectRect("picSeite", l.picSeite, {0, 2798.571, 2650, 3747.857});
    expectRect("picPassbildGroß", l.picPassbildGroß, {0, 2905.833, 2650, 3533.333});
}

// The photos' places on paper, in cm, whatever the window's size.
TEST(PassportLayout, thirty_frames_at_their_cm_places_on_the_sheet)
{
    const double columns[] = {1.5, 5.3, 9.1, 12.9, 16.7};
    const double rows[] = {0.1, 5.0, 9.9, 14.8, 19.7, 24.6};
    // These sizes include a wide window, so bounds by both width and height are checked.
    const ModeWindowLayout::WindowSize sizes[] = {{9600, 7200}, {6000, 5000}, {6000, 12000}, {14000, 6000}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(testing::Message() << "window " << size.width << " x " << size.height);
        const Layout l = layout(size, kPortrait3To4, true);
        const QSizeF sheet(l.picSeite.width, l.picSeite.height);
        const auto frames = photoFrames(sheet, l.frame0);
        for (int k = 0; k < kPhotoCount; ++k) {
            const TwipsRect& frame = frames[std::size_t(k)];
            // A rectangle covering the whole frame, mapped to paper, gives the frame's own place
            // on the sheet in twips.
            const QRectF paper = photoOnPaper(sheet, frame, {0, 0, frame.width, frame.height});
            const double left = columns[k % kColumns];
            const double top = rows[k / kColumns];
            const std::string name = "frame " + std::to_string(k);
            // Half a twip of tolerance allows for rounding from scaling the preview back to paper.
            expectRect(name.c_str(), paper, {cm(left), cm(top), cm(3.3), cm(4.4)}, 0.5);
        }
    }
}

TEST(PassportLayout, enlarged_photo_is_scaled_down_to_frame_0)
{
    struct Case {
        const char* name;
        QSizeF picture;
        bool keepAspect;
        QRectF expectedInFrameCm; // the photo inside its 3.3 × 4.4 cm frame
    };
    const Case cases[] = {
        {"3 : 4 portrait kept fills the frame", {3000, 4000}, true, {0, 0, 3.3, 4.4}},
        {"3 : 4 portrait stretched fills the frame", {3000, 4000}, false, {0, 0, 3.3, 4.4}},
        {"landscape kept: full width, in the vertical middle", {4000, 3000}, true, {0, 0.9625, 3.3, 2.475}},
        {"landscape stretched fills the frame", {4000, 3000}, false, {0, 0, 3.3, 4.4}},
        {"tall kept: full height, centred across", {1000, 4000}, true, {1.1, 0, 1.1, 4.4}},
    };
    for (const Case& c : cases) {
        // The design-size layout is built for each picture shape, fitted or stretched.
        const Layout l = layout({9600, 7200}, c.picture, c.keepAspect);
        // The enlarged photo and the small one cover the same share of their frames.
        EXPECT_NEAR(l.image0.width / l.frame0.width, l.imgVorschau2.width / l.picPassbildGroß.width, 1e-12);
        EXPECT_NEAR(l.image0.top / l.frame0.height, l.imgVorschau2.top / l.picPassbildGroß.height, 1e-12);

        const QSizeF sheet(l.picSeite.width, l.picSeite.height);
        // Frame 0 is moved to the origin, so the result is the photo's place inside its frame on
        // paper; for example, 4000 × 3000 kept is 3.3 wide and 2.475 high at (4.4 − 2.475) / 2 =
        // 0.9625 cm down.
        const QRectF photo = photoOnPaper(sheet, {0, 0, l.frame0.width, l.frame0.height}, l.image0);
        const QRectF& e = c.expectedInFrameCm;
        expectRect(c.name, photo, {cm(e.x()), cm(e.y()), cm(e.width()), cm(e.height())}, 0.05);
    }
}

} // namespace
