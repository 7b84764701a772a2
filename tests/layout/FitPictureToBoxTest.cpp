// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "QtPrinting.h"
#include "core/layout/FitPictureToBox.h"

namespace {

struct Fit {
    std::string name;
    QSizeF picture;
    QSizeF box;
    QRectF expected;
};

void PrintTo(const Fit& f, std::ostream* os)
{
    *os << f.name;
}

class FitPictureToBoxCases : public ::testing::TestWithParam<Fit> { };

TEST_P(FitPictureToBoxCases, fits_and_centres)
{
    const Fit& f = GetParam();
    const QRectF r = FitPictureToBox(f.picture, f.box);
    EXPECT_NEAR(r.x(), f.expected.x(), 0.005);
    EXPECT_NEAR(r.y(), f.expected.y(), 0.005);
    EXPECT_NEAR(r.width(), f.expected.width(), 0.005);
    EXPECT_NEAR(r.height(), f.expected.height(), 0.005);
}

INSTANTIATE_TEST_SUITE_P(Pictures, FitPictureToBoxCases,
                         ::testing::Values(
                             // Twice as wide as high in a 3 : 2 box: full width, bands above and below.
                             Fit{"wider_fills_width", {2000, 1000}, {1500, 1000}, {0, 125, 1500, 750}},
                             // A portrait picture in a landscape box: full height, bands left and right.
                             Fit{"higher_fills_height", {1000, 2000}, {1500, 1000}, {500, 0, 500, 1000}},
                             // Himetric against twips: a turned 4 : 3 photo in a 9 × 13 cm frame of the preview.
                             Fit{"turned_photo_in_9x13_frame", {3000, 4000}, {909, 1313.1313}, {0, 50.57, 909, 1212}},
                             Fit{"equal_proportions_fill", {4000, 2000}, {300, 150}, {0, 0, 300, 150}},
                             Fit{"square_in_square", {10, 10}, {700, 700}, {0, 0, 700, 700}}),
                         [](const auto& info) { return info.param.name; });

TEST(FitPictureToBox, fills_the_side_chosen_on_the_other_frame_even_where_its_own_shape_would_differ)
{
    const struct {
        const char* name;
        QSizeF sideChosenOn;
        QRectF expected;
    } rows[] = {
        // A square picture in a box a little higher than wide would fill the width on its own.
        {"chosen on itself", {99, 100}, {0, 0.5, 99, 99}},
        // On a frame a little wider than high the height is filled: the paper follows the preview.
        {"chosen on a wider frame", {100, 99}, {-0.5, 0, 100, 100}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QRectF r = FitPictureToBox({1000, 1000}, {99, 100}, row.sideChosenOn);
        EXPECT_NEAR(r.x(), row.expected.x(), 1e-9);
        EXPECT_NEAR(r.y(), row.expected.y(), 1e-9);
        EXPECT_NEAR(r.width(), row.expected.width(), 1e-9);
        EXPECT_NEAR(r.height(), row.expected.height(), 1e-9);
    }
}

TEST(FitPictureToBox, empty_box_or_picture_gives_a_finite_rectangle)
{
    const QSizeF sizes[] = {{0, 0}, {0, 1000}, {1000, 0}, {1000, 500}};
    for (const QSizeF& picture : sizes) {
        for (const QSizeF& box : sizes) {
            const QRectF r = FitPictureToBox(picture, box);
            SCOPED_TRACE(testing::Message()
                         << picture.width() << "x" << picture.height() << " in " << box.width() << "x" << box.height());
            EXPECT_TRUE(std::isfinite(r.x()) && std::isfinite(r.y()) && std::isfinite(r.width())
                        && std::isfinite(r.height()));
            if (box.isEmpty()) {
                EXPECT_TRUE(r.isEmpty());
            }
        }
    }
}

} // namespace
