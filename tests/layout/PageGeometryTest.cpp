// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include "core/layout/PageGeometry.h"

namespace {

using namespace PageGeometry;

// The preview of a first start is a hair narrower than true A4 (0.707 instead of 21 : 29.7),
// so the two directions must scale separately.
constexpr double kP1W = 2121;
constexpr double kP1H = 3000;

struct Measure {
    double cm;
    double across;
    double down;
};

class PageGeometryMeasures : public ::testing::TestWithParam<Measure> { };

TEST_P(PageGeometryMeasures, centimetres_map_to_preview_twips_and_back)
{
    const Measure m = GetParam();
    EXPECT_NEAR(acrossToTwips(m.cm, kP1W), m.across, 0.005);
    EXPECT_NEAR(downToTwips(m.cm, kP1H), m.down, 0.005);
    EXPECT_NEAR(acrossToCm(acrossToTwips(m.cm, kP1W), kP1W), m.cm, 1e-9);
    EXPECT_NEAR(downToCm(downToTwips(m.cm, kP1H), kP1H), m.cm, 1e-9);
}

// 29.7 cm across comes to 2999.7, a hair short of the 3000 it gives down, because the preview is
// narrower than 21 : 29.7.
INSTANTIATE_TEST_SUITE_P(Measures, PageGeometryMeasures,
                         ::testing::Values(Measure{9, 909, 909.09}, Measure{1, 101, 101.01}, Measure{13, 1313, 1313.13},
                                           Measure{0.5, 50.5, 50.51}, Measure{21, 2121, 2121.21},
                                           Measure{29.7, 2999.7, 3000}, Measure{0, 0, 0}));

TEST(PageGeometry, page_rectangle_becomes_frame_rectangle)
{
    // CmRect holds left, top, width and height in cm, and each field is scaled along its own
    // direction.
    const TwipsRect frame = toPreviewTwips(CmRect{1, 1, 9, 13}, kP1W, kP1H);
    EXPECT_DOUBLE_EQ(frame.left, 101);
    EXPECT_NEAR(frame.top, 101.01, 0.005);
    EXPECT_DOUBLE_EQ(frame.width, 909);
    EXPECT_NEAR(frame.height, 1313.13, 0.005);
}

} // namespace
