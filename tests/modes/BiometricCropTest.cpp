// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ModeGeometryExpect.h"
#include "core/modes/BiometricCrop.h"

using namespace BiometricCrop;

namespace {

const QSizeF kTall(3000, 4000);   // 3 : 4, a little narrower than the photo's 35 : 45
const QSizeF kSquare(1000, 1000); // wider than the photo
// Used for zoom, centre and drag values that are not numbers. The cases below expect the default
// zoom-1 centred part for a NaN placement, and an unchanged placement for a NaN drag.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// The share of a 3 : 4 picture a 35 : 45 photo shows at zoom 1: all of its width.
constexpr double kTallShare = 0.75 / (35.0 / 45.0);
// ... and of a square picture: all of its height.
constexpr double kSquareShare = 35.0 / 45.0;

// Parts are fractions of the picture from 0 to 1. Tall at zoom 1: kTallShare = 0.75 / 0.778 ≈
// 0.964, so the part spans the full width and 0.964 of the height, with its top at 0.018. Zoom 2
// halves both sides around the centre. A centre too close to an edge is pushed inward until the
// part touches that edge, and zoom is held between 1 and 4. A picture without area behaves as if
// the photo covered it whole at zoom 1.
TEST(BiometricCrop, the_part_is_35_to_45_smaller_by_the_zoom_and_inside_the_picture)
{
    struct Case {
        const char* name;
        QSizeF picture;
        Placement placement;
        QRectF part;
    };
    const Case cases[] = {
        {"tall, zoom 1", kTall, {}, {0, (1 - kTallShare) / 2, 1, kTallShare}},
        {"tall, zoom 2", kTall, {2, {0.5, 0.5}}, {0.25, 0.5 - kTallShare / 4, 0.5, kTallShare / 2}},
        {"square, zoom 1", kSquare, {}, {(1 - kSquareShare) / 2, 0, kSquareShare, 1}},
        {"square, zoom 4 past the top left", kSquare, {4, {0.05, 0.05}}, {0, 0, kSquareShare / 4, 0.25}},
        {"square, zoom 2 past the bottom right",
         kSquare,
         {2, {3, 3}},
         {1 - kSquareShare / 2, 0.5, kSquareShare / 2, 0.5}},
        {"zoom above the range", kSquare, {10, {0.5, 0.5}}, {0.5 - kSquareShare / 8, 0.375, kSquareShare / 4, 0.25}},
        {"zoom below the range", kSquare, {0.5, {0.5, 0.5}}, {(1 - kSquareShare) / 2, 0, kSquareShare, 1}},
        {"zoom and centre not numbers", kSquare, {kNaN, {kNaN, kNaN}}, {(1 - kSquareShare) / 2, 0, kSquareShare, 1}},
        {"picture without area", QSizeF(0, 0), {2, {0.5, 0.5}}, {0.25, 0.25, 0.5, 0.5}},
    };
    // The tolerance is 1e-9 because the expected rectangles are computed with the same
    // floating-point fractions.
    for (const Case& c : cases) {
        const QRectF part = BiometricCrop::part(c.picture, c.placement);
        expectRect(c.name, part, c.part, 1e-9);
    }
}

// The drag is measured in fractions of the shown photo, and the centre moves the opposite way by
// that fraction of the part. At zoom 2 on kTall the part is 0.5 wide, so a 0.1 drag to the right
// moves the centre left by 0.05, to 0.45. At zoom 1 the part already spans the width, so it cannot
// move across. A very long drag stops where the part's left edge reaches 0, which puts the centre
// at half the part's width, kSquareShare / 4.
TEST(BiometricCrop, dragging_moves_the_part_against_the_drag_until_an_edge)
{
    struct Case {
        const char* name;
        QSizeF picture;
        Placement from;
        QPointF drag;
        Placement to;
    };
    const Case cases[] = {
        {"picture right by a tenth of the photo", kTall, {2, {0.5, 0.5}}, {0.1, 0}, {2, {0.45, 0.5}}},
        {"picture up by a fifth", kTall, {2, {0.5, 0.5}}, {0, -0.2}, {2, {0.5, 0.5 + 0.2 * kTallShare / 2}}},
        {"no room across at zoom 1", kTall, {}, {0.3, 0}, {}},
        {"far left stops at the edge", kSquare, {2, {0.5, 0.5}}, {5, 0}, {2, {kSquareShare / 4, 0.5}}},
        {"a drag that is not a number", kSquare, {2, {0.4, 0.5}}, {kNaN, 0.1}, {2, {0.4, 0.5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Zoom is expected to pass through dragged unchanged; only the centre moves.
        const Placement moved = dragged(c.picture, c.from, c.drag);
        EXPECT_DOUBLE_EQ(moved.zoom, c.to.zoom);
        EXPECT_NEAR(moved.centre.x(), c.to.centre.x(), 1e-9);
        EXPECT_NEAR(moved.centre.y(), c.to.centre.y(), 1e-9);
    }
}

// At zoom 2 on the square picture the part is 0.5 high, so the centre's y must be at least 0.25,
// and 0.2 is raised to it. The part is about 0.389 wide, so x = 0.8 fits and stays. Zooming out to
// 1 widens the part to kSquareShare and makes it full height. That pushes x to 1 − kSquareShare /
// 2 and y to 0.5, and zooming back in does not restore the earlier centre.
TEST(BiometricCrop, zooming_keeps_the_centre_as_far_as_the_edges_allow)
{
    const Placement zoomedIn = zoomed(kSquare, {1, {0.5, 0.5}}, 3);
    EXPECT_EQ(zoomedIn, (Placement{3, {0.5, 0.5}}));

    const Placement nearEdge = zoomed(kSquare, {3, {0.8, 0.2}}, 2);
    EXPECT_NEAR(nearEdge.centre.x(), 0.8, 1e-9);
    EXPECT_NEAR(nearEdge.centre.y(), 0.25, 1e-9) << "half of the 0.5 the photo shows down";

    const Placement out = zoomed(kSquare, {4, {0.9, 0.1}}, 1);
    EXPECT_NEAR(out.centre.x(), 1 - kSquareShare / 2, 1e-9);
    EXPECT_NEAR(out.centre.y(), 0.5, 1e-9);
    // Back in, the centre stays where zooming out had to put it.
    EXPECT_EQ(zoomed(kSquare, out, 4).centre, out.centre);
}

} // namespace
