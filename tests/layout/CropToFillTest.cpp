// SPDX-License-Identifier: GPL-2.0-or-later
// Crop to fill: the part of a picture a frame shows when the picture covers it completely.

#include <gtest/gtest.h>

#include <QColor>
#include <QPainter>

#include <cmath>
#include <limits>

#include "core/layout/CropToFill.h"

namespace {

using namespace CropToFill;

// Fractions come from divisions, so rects are compared to within this tolerance rather than
// exactly.
constexpr double kTolerance = 1e-9;

void expectRect(const QRectF& actual, const QRectF& expected)
{
    EXPECT_NEAR(actual.x(), expected.x(), kTolerance);
    EXPECT_NEAR(actual.y(), expected.y(), kTolerance);
    EXPECT_NEAR(actual.width(), expected.width(), kTolerance);
    EXPECT_NEAR(actual.height(), expected.height(), kTolerance);
}

const QSizeF kLandscape(4000, 3000); // 4:3 in himetric
const QSizeF kPortrait(3000, 4000);
const QSizeF kUpright9x13(900, 1300); // twips, any unit will do
const QSizeF kAcross13x9(1300, 900);
// A 4:3 picture in a 9 x 13 frame shows this share of its width.
const double kShownOf4to3In9x13 = (900.0 / 1300.0) / (4.0 / 3.0);
// A quiet NaN offset or drag must behave like 0 or leave things unchanged, never spread into the
// result.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

struct PartCase {
    const char* name;
    QSizeF picture;
    QSizeF frame;
    QPointF offset;
    QRectF expected;
};

} // namespace

TEST(CropToFill, shows_the_part_the_offset_chooses_within_the_overhang)
{
    const double w = kShownOf4to3In9x13;
    // The offset runs from -1 to 1 across the overhang, so left = (1 - w) * (offset + 1) / 2. An
    // offset of 0.5 gives (1 - w) * 0.75. Values outside the range clamp, NaN counts as 0, and the
    // axis without overhang ignores its offset. Any zero side in the picture or frame gives
    // kWholePicture.
    const PartCase cases[] = {
        {"wider picture, centred", kLandscape, kUpright9x13, {0, 0}, {(1 - w) / 2, 0, w, 1}},
        {"wider picture, against the left edge", kLandscape, kUpright9x13, {-1, 0}, {0, 0, w, 1}},
        {"wider picture, against the right edge", kLandscape, kUpright9x13, {1, 0}, {1 - w, 0, w, 1}},
        {"wider picture, half way right", kLandscape, kUpright9x13, {0.5, 0}, {(1 - w) * 0.75, 0, w, 1}},
        {"beyond the right edge stays at it", kLandscape, kUpright9x13, {7, 0}, {1 - w, 0, w, 1}},
        {"beyond the left edge stays at it", kLandscape, kUpright9x13, {-3, 0}, {0, 0, w, 1}},
        {"offset across no overhang changes nothing", kLandscape, kUpright9x13, {0, 1}, {(1 - w) / 2, 0, w, 1}},
        {"not a number counts as centred", kLandscape, kUpright9x13, {kNaN, kNaN}, {(1 - w) / 2, 0, w, 1}},
        {"higher picture, centred", kPortrait, kAcross13x9, {0, 0}, {0, (1 - w) / 2, 1, w}},
        {"higher picture, against the top", kPortrait, kAcross13x9, {0, -1}, {0, 0, 1, w}},
        {"higher picture, against the bottom", kPortrait, kAcross13x9, {0, 1}, {0, 1 - w, 1, w}},
        {"same shape shows all", QSizeF(1800, 2600), kUpright9x13, {1, 1}, kWholePicture},
        {"square picture, upright frame", QSizeF(500, 500), QSizeF(100, 200), {0, 0}, {0.25, 0, 0.5, 1}},
        {"picture without area", QSizeF(0, 0), kUpright9x13, {1, 1}, kWholePicture},
        {"picture without height", QSizeF(4000, 0), kUpright9x13, {0, 0}, kWholePicture},
        {"frame without area", kLandscape, QSizeF(0, 0), {0, 0}, kWholePicture},
        {"frame without width", kLandscape, QSizeF(0, 900), {0, 0}, kWholePicture},
    };
    for (const PartCase& c : cases) {
        SCOPED_TRACE(c.name);
        expectRect(part(c.picture, c.frame, c.offset), c.expected);
    }
}

// The turned copy in the frame turned with it shows the same piece of the photo.
TEST(CropToFill, the_turned_copy_shows_the_same_piece_of_the_photo)
{
    // Covers the centre, both edges on each axis, an off-axis mix and a corner, for both picture
    // shapes in both frame shapes.
    const QPointF offsets[] = {{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}, {0.3, -0.7}, {-1, 1}};
    for (const QSizeF& loaded : {kLandscape, kPortrait}) {
        for (const QSizeF& frame : {kUpright9x13, kAcross13x9}) {
            for (const QPointF& offset : offsets) {
                SCOPED_TRACE(testing::Message()
                             << loaded.width() << "x" << loaded.height() << " in " << frame.width() << "x"
                             << frame.height() << " offset " << offset.x() << "," << offset.y());
                const QRectF onLoaded = part(loaded, frame, offset);
                // Both the picture and the frame are transposed, and the offset is mapped with
                // offsetOnTurned. The part found on the turned copy must equal partOnTurned of the
                // part found on the loaded copy.
                const QRectF onTurned = part(loaded.transposed(), frame.transposed(), offsetOnTurned(offset));
                expectRect(onTurned, partOnTurned(onLoaded));
                // offsetOnLoaded must undo offsetOnTurned exactly, with no tolerance, so repeated
                // turning cannot drift.
                EXPECT_EQ(offsetOnLoaded(offsetOnTurned(offset)), offset);
            }
        }
    }
}

struct DragCase {
    const char* name;
    QSizeF picture;
    QPointF offset;
    QPointF drag;
    QPointF expected;
};

TEST(CropToFill, dragging_moves_the_picture_with_the_pointer_up_to_its_edges)
{
    const double w = kShownOf4to3In9x13;
    // Dragging the picture by the whole overhang's half, measured in shown parts.
    const double halfOverhang = (1 - w) / 2 / w;
    const DragCase cases[] = {
        {"drag right shows more of the left", kLandscape, {0, 0}, {halfOverhang, 0}, {-1, 0}},
        {"drag left shows more of the right", kLandscape, {0, 0}, {-halfOverhang / 2, 0}, {0.5, 0}},
        {"far beyond the edge stops at it", kLandscape, {0, 0}, {-50, 0}, {1, 0}},
        {"no overhang down: the offset stays", kLandscape, {0.2, 0.4}, {0, 3}, {0.2, 0.4}},
        {"higher picture drags up and down", kPortrait, {0, 0}, {5, -halfOverhang}, {0, 1}},
        {"not a number leaves it", kLandscape, {0.25, 0}, {kNaN, 0}, {0.25, 0}},
    };
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The frame is chosen so that the picture overhangs on its long axis: landscape pictures
        // go into the upright frame and portrait ones into the across frame.
        const QSizeF frame = c.picture.width() > c.picture.height() ? kUpright9x13 : kAcross13x9;
        const QPointF moved = dragged(c.picture, frame, c.offset, c.drag);
        EXPECT_NEAR(moved.x(), c.expected.x(), kTolerance);
        EXPECT_NEAR(moved.y(), c.expected.y(), kTolerance);
    }
    // A picture with no size has no overhang, so any drag leaves the offset as it was.
    EXPECT_EQ(dragged(QSizeF(), kUpright9x13, {0.5, 0}, {1, 1}), QPointF(0.5, 0));
}

TEST(CropToFill, cuts_the_same_piece_from_copies_of_any_resolution)
{
    // Left half red, right half blue: the part over the middle shows both halves equally.
    const auto halves = [](int width, int height) {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::red);
        // The QPainter is a temporary, so painting ends at the end of this statement, before the
        // image is returned.
        QPainter(&image).fillRect(width / 2, 0, width - width / 2, height, Qt::blue);
        return image;
    };
    const QRectF middle(0.25, 0, 0.5, 1);
    for (const QSize size : {QSize(8, 4), QSize(1200, 900), QSize(4000, 3000)}) {
        SCOPED_TRACE(size.width());
        // The middle rect is normalised, so the cut is half the width at any resolution. For 8x4,
        // the result is 4x4, with column 1 red and column 2 blue.
        const QImage piece = cut(halves(size.width(), size.height()), middle);
        ASSERT_EQ(piece.size(), QSize(size.width() / 2, size.height()));
        EXPECT_EQ(piece.pixelColor(piece.width() / 2 - 1, 0), QColor(Qt::red));
        EXPECT_EQ(piece.pixelColor(piece.width() / 2, 0), QColor(Qt::blue));
    }
    const QImage image = halves(8, 4);
    // Cutting the whole picture returns the same image data (same cacheKey), not a copy.
    EXPECT_EQ(cut(image, kWholePicture).cacheKey(), image.cacheKey());
    // A part smaller than a pixel still yields at least one pixel.
    EXPECT_EQ(cut(image, QRectF(0.99, 0.99, 0.001, 0.001)).size(), QSize(1, 1));
    EXPECT_TRUE(cut(QImage(), middle).isNull());
}
