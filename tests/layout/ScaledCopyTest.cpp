// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include <QImage>

#include "QtPrinting.h"
#include "TestPictures.h"
#include "core/layout/ScaledCopy.h"

namespace {

using TestPictures::greyRange;
using TestPictures::stripes;

// Fine detail reduced a lot comes out as the grey of its average, whether the ratio is whole
// or not; sampling a few pixels per target pixel instead shows black and white. Columns a
// third white, reduced by 7.3, cover two or three white columns per target pixel: 70 … 104.
struct Reduction {
    const char* name;
    QImage picture;
    QSize target;
    int darkest; // the grey every target pixel lies within
    int lightest;
};

class ScaledCopyReduction : public ::testing::TestWithParam<Reduction> { };

TEST_P(ScaledCopyReduction, averages_the_area_each_pixel_covers)
{
    const Reduction& r = GetParam();
    const QImage copy = ScaledCopy::scaled(r.picture, r.target);
    ASSERT_EQ(copy.size(), r.target);
    const TestPictures::GreyRange range = greyRange(copy, copy.rect());
    EXPECT_GE(range.darkest, r.darkest);
    EXPECT_LE(range.lightest, r.lightest);
}

INSTANTIATE_TEST_SUITE_P(
    FineDetail, ScaledCopyReduction,
    ::testing::Values(Reduction{"checkerboard_tenfold", stripes({1200, 900}, 2, true), {120, 90}, 127, 128},
                      Reduction{"checkerboard_by_10_6", stripes({1200, 1200}, 2, true), {113, 113}, 126, 129},
                      Reduction{"third_white_columns_threefold", stripes({1200, 30}, 3, false), {400, 30}, 85, 85},
                      Reduction{"third_white_columns_by_7_3", stripes({1200, 30}, 3, false), {164, 30}, 69, 105}),
    [](const ::testing::TestParamInfo<Reduction>& info) { return std::string(info.param.name); });

TEST(ScaledCopy, enlarges_to_the_size_asked_for)
{
    QImage picture(10, 8, QImage::Format_RGB32);
    picture.fill(QColor(10, 120, 200));
    const QImage copy = ScaledCopy::scaled(picture, {45, 30});
    ASSERT_EQ(copy.size(), QSize(45, 30));
    EXPECT_EQ(copy.pixelColor(44, 29), QColor(10, 120, 200));
}

TEST(ScaledCopy, is_made_again_only_when_the_picture_or_the_size_changes)
{
    const QImage picture = TestPictures::noise({300, 200});
    ScaledCopy copies;
    const qint64 first = copies.of(picture, {60, 40}).cacheKey();

    const QImage samePicture = picture; // shares the data
    EXPECT_EQ(copies.of(samePicture, {60, 40}).cacheKey(), first);

    EXPECT_EQ(copies.of(picture, {61, 40}).size(), QSize(61, 40));
    const qint64 resized = copies.current().cacheKey();
    EXPECT_NE(resized, first);

    QImage changed = picture;
    changed.setPixel(0, 0, qRgb(1, 2, 3)); // detaches: another picture now
    EXPECT_NE(copies.of(changed, {61, 40}).cacheKey(), resized);
}

TEST(ScaledCopy, nothing_for_an_empty_size_or_picture)
{
    ScaledCopy copies;
    EXPECT_TRUE(copies.of(TestPictures::noise({30, 20}), {0, 40}).isNull());
    EXPECT_TRUE(copies.of(QImage(), {30, 20}).isNull());
    EXPECT_TRUE(ScaledCopy::scaled(QImage(), {30, 20}).isNull());
}

} // namespace
