// SPDX-License-Identifier: GPL-2.0-or-later
#include <QTransform>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "QtPrinting.h"
#include "TestPictures.h"
#include "sources/PictureTurn.h"

namespace {

// Source pixel (x, y) lands in column y, row W − 1 − x, read through pixel() one by one.
QImage turnedByHand(const QImage& source)
{
    // The turned picture swaps width and height and keeps the source format, so a wide source
    // comes back tall.
    QImage turned(source.height(), source.width(), source.format());
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x)
            turned.setPixel(y, source.width() - 1 - x, source.pixel(x, y));
    }
    return turned;
}

// A 4 x 2 source must come back 2 x 4: source pixel a at (0, 0) goes to column 0, row 4 − 1 − 0 =
// 3, and d at (3, 0) to column 0, row 0.
TEST(PictureTurnTest, turns_the_four_by_two_example)
{
    // Row 0: a b c d, row 1: e f g h.
    const QRgb a = qRgb(1, 0, 0), b = qRgb(2, 0, 0), c = qRgb(3, 0, 0), d = qRgb(4, 0, 0);
    const QRgb e = qRgb(5, 0, 0), f = qRgb(6, 0, 0), g = qRgb(7, 0, 0), h = qRgb(8, 0, 0);
    QImage source(4, 2, QImage::Format_RGB32);
    const QRgb rows[2][4] = {{a, b, c, d}, {e, f, g, h}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            source.setPixel(x, y, rows[y][x]);

    // A null progress callback is passed because this test checks only the pixels.
    const QImage turned = turnCounterClockwise(source, nullptr);

    // The top row holds the right-most source column, read from top to bottom.
    const QRgb expected[4][2] = {{d, h}, {c, g}, {b, f}, {a, e}};
    // ASSERT stops the test before the loop reads pixels outside a wrongly sized result.
    ASSERT_EQ(turned.size(), QSize(2, 4));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 2; ++x)
            EXPECT_EQ(turned.pixel(x, y), expected[y][x]) << "at " << x << ", " << y;
}

TEST(PictureTurnTest, agrees_with_a_pixel_by_pixel_turn_and_with_qt_on_a_random_picture)
{
    // Odd, unequal sides (131 x 57) catch a swapped width and height or an off-by-one column; seed
    // 7 makes every run use the same picture.
    const QImage source = TestPictures::noise(QSize(131, 57), 7);

    const QImage turned = turnCounterClockwise(source, nullptr);

    EXPECT_EQ(turned, turnedByHand(source));
    // In Qt's y-down coordinates, rotate(-90) turns counter-clockwise on screen, so Qt's own
    // transform must agree with the hand turn.
    EXPECT_EQ(turned, source.transformed(QTransform().rotate(-90)));
}

struct FormatCase {
    QImage::Format format;
    QImage::Format turnedFormat;
};

class PictureTurnFormatTest : public ::testing::TestWithParam<FormatCase> { };

TEST_P(PictureTurnFormatTest, keeps_32_bit_formats_and_widens_the_others)
{
    // The source is converted first, so any colours lost in the conversion (for example to
    // Indexed8 or Grayscale8) are lost on both sides of the comparison.
    const QImage source = TestPictures::noise(QSize(9, 5), 3).convertToFormat(GetParam().format);

    const QImage turned = turnCounterClockwise(source, nullptr);

    EXPECT_EQ(turned.format(), GetParam().turnedFormat);
    // Expected pixels come from widening the source to the expected format and then turning it by
    // hand, so the turn must equal a plain conversion followed by a turn.
    EXPECT_EQ(turned, turnedByHand(source.convertToFormat(GetParam().turnedFormat)));
}

INSTANTIATE_TEST_SUITE_P(Formats, PictureTurnFormatTest,
                         ::testing::Values(FormatCase{QImage::Format_RGB32, QImage::Format_RGB32},
                                           FormatCase{QImage::Format_ARGB32, QImage::Format_ARGB32},
                                           FormatCase{QImage::Format_ARGB32_Premultiplied,
                                                      QImage::Format_ARGB32_Premultiplied},
                                           FormatCase{QImage::Format_RGB888, QImage::Format_RGB32},
                                           FormatCase{QImage::Format_Indexed8, QImage::Format_RGB32},
                                           FormatCase{QImage::Format_Grayscale8, QImage::Format_RGB32}));

TEST(PictureTurnTest, reports_once_after_every_source_row)
{
    std::vector<std::pair<int, int>> reports;

    // A 3-wide, 600-tall source gives 600 source rows and therefore 600 reports, each as (rows
    // done, total rows).
    turnCounterClockwise(TestPictures::noise(QSize(3, 600)),
                         [&reports](int done, int count) { reports.emplace_back(done, count); });

    ASSERT_EQ(reports.size(), 600u);
    for (int row = 0; row < 600; ++row)
        EXPECT_EQ(reports[std::size_t(row)], std::make_pair(row + 1, 600));
}

TEST(PictureTurnTest, an_empty_picture_gives_an_empty_one_without_reports)
{
    int reports = 0;
    // A null QImage must give a null result without calling the callback even once.
    EXPECT_TRUE(turnCounterClockwise(QImage(), [&reports](int, int) { ++reports; }).isNull());
    EXPECT_EQ(reports, 0);
}

} // namespace
