// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include "QtPrinting.h"
#include "TestPictures.h"
#include "sources/PicturePreparation.h"

using PicturePreparation::preparedSize;

namespace {

// One parameter: a picture's natural size and the size preparedSize must return for it.
struct SizeCase {
    QSize natural;
    QSize prepared;
};

// Lets gtest name each parameter by its natural size instead of printing raw bytes.
void PrintTo(const SizeCase& c, std::ostream* os)
{
    *os << c.natural.width() << " x " << c.natural.height();
}

class PreparedSizeTest : public ::testing::TestWithParam<SizeCase> { };

TEST_P(PreparedSizeTest, reduces_only_pictures_over_1200_pixels_on_a_side)
{
    EXPECT_EQ(preparedSize(GetParam().natural), GetParam().prepared);
}

// The longer side is limited to 1200 and the other side is scaled in proportion and rounded. For
// 1201 × 800, 800 × 1200 ÷ 1201 = 799.3 gives 799; for 5000 × 2, 0.48 would round to 0 but is kept
// at 1.
INSTANTIATE_TEST_SUITE_P(Sizes, PreparedSizeTest,
                         ::testing::Values(SizeCase{{1200, 800}, {1200, 800}}, SizeCase{{1201, 800}, {1200, 799}},
                                           SizeCase{{800, 1201}, {799, 1200}}, SizeCase{{3000, 3000}, {1200, 1200}},
                                           SizeCase{{3000, 1500}, {1200, 600}}, SizeCase{{1500, 3000}, {600, 1200}},
                                           SizeCase{{1200, 1200}, {1200, 1200}}, SizeCase{{6000, 4000}, {1200, 800}},
                                           SizeCase{{1201, 1201}, {1200, 1200}}, SizeCase{{1, 1}, {1, 1}},
                                           // A sliver keeps at least one pixel.
                                           SizeCase{{5000, 2}, {1200, 1}}, SizeCase{{2, 5000}, {1, 1200}},
                                           // Rounded to the nearest pixel: 1999 × 1200 ÷ 3000 = 799.6.
                                           SizeCase{{3000, 1999}, {1200, 800}}));

TEST(PicturePreparationTest, a_picture_at_its_size_keeps_every_pixel)
{
    const QImage image = TestPictures::noise(QSize(37, 23));

    // Drawing at the picture's own size must leave every pixel as it was, while still yielding
    // RGB32.
    const QImage drawn = PicturePreparation::drawnAtSize(image, image.size());

    EXPECT_EQ(drawn, image);
    EXPECT_EQ(drawn.format(), QImage::Format_RGB32);
}

TEST(PicturePreparationTest, draws_the_whole_picture_into_the_prepared_size)
{
    // The right-most columns are blue: a picture cut off at its edges would lose them.
    const QImage drawn = PicturePreparation::drawnAtSize(TestPictures::halves(QSize(400, 100)), QSize(200, 50));

    ASSERT_EQ(drawn.size(), QSize(200, 50));
    EXPECT_EQ(drawn.format(), QImage::Format_RGB32);
    EXPECT_EQ(drawn.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(drawn.pixelColor(199, 49), QColor(Qt::blue));
    // Halving 400 columns to 200 puts the red-to-blue edge exactly between columns 99 and 100, and
    // the corners show that no edge was cut off.
    EXPECT_EQ(drawn.pixelColor(99, 25), QColor(Qt::red));
    EXPECT_EQ(drawn.pixelColor(100, 25), QColor(Qt::blue));
}

TEST(PicturePreparationTest, an_image_with_alpha_comes_out_opaque_32_bit)
{
    // The ARGB32 fill is opaque, so dropping the alpha channel must keep the colour exactly.
    QImage image(10, 10, QImage::Format_ARGB32);
    image.fill(QColor(10, 20, 30));

    const QImage drawn = PicturePreparation::drawnAtSize(image, image.size());

    EXPECT_EQ(drawn.format(), QImage::Format_RGB32);
    EXPECT_EQ(drawn.pixelColor(5, 5), QColor(10, 20, 30));
}

TEST(PicturePreparationTest, a_large_pasted_picture_is_reduced_and_measured_at_96_dpi)
{
    const Picture pasted = Picture::fromImage(TestPictures::halves(QSize(2400, 1600)));

    const Picture prepared = PicturePreparation::prepare(pasted);

    ASSERT_EQ(prepared.image.size(), QSize(1200, 800));
    // The himetric size is pixels × 2540 ÷ 96, hundredths of a millimetre at 96 dpi: 1200 pixels
    // give 31750.
    EXPECT_DOUBLE_EQ(prepared.himetric.width(), 1200 * 2540.0 / 96);
    EXPECT_DOUBLE_EQ(prepared.himetric.height(), 800 * 2540.0 / 96);
    EXPECT_EQ(prepared.image.pixelColor(1199, 799), QColor(Qt::blue));
    // An empty picture passes through prepare unchanged as empty.
    EXPECT_TRUE(PicturePreparation::prepare(Picture::empty()).isEmpty());
}

} // namespace
