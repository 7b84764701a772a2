// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include <QImage>

#include "QtPrinting.h"
#include "TestPictures.h"
#include "core/layout/Arrangement.h"
#include "core/layout/PrintFormat.h"
#include "layout/PagePreview.h"

namespace {

using namespace PrintFormat;

// A preview of 2121 × 3000 twips (141.4 × 200 pixels) at the parent's corner.
class PagePreviewTest : public ::testing::Test {
protected:
    // At 15 twips per pixel, 2121 × 3000 twips is 141.4 × 200 pixels, and the grabbed image is 141
    // wide.
    PagePreviewTest() { preview.setTwipsGeometry({0, 0, 2121, 3000}); }

    // Looks a frame up by its object name among the preview's children, giving nullptr when no
    // child has that name.
    SlotFrame* frame(const char* name) { return preview.findChild<SlotFrame*>(QString::fromLatin1(name)); }

    PagePreview preview;
};

TEST_F(PagePreviewTest, four_named_frames_start_invisible)
{
    for (const char* name : {"Picture5", "Picture6", "Picture7", "Picture8"}) {
        ASSERT_NE(frame(name), nullptr) << name;
        EXPECT_FALSE(frame(name)->isVisible()) << name;
    }
    // The names Picture5 … Picture8 belong to slots 1 … 4.
    EXPECT_EQ(frame("Picture5"), preview.slotFrame(1));
    EXPECT_EQ(frame("Picture8"), preview.slotFrame(4));
}

TEST_F(PagePreviewTest, place_slot_frame_keeps_the_unrounded_twips)
{
    // After the slot come width, height, left and top in cm. 9 cm is 909 twips across and 909.09
    // down, and 1 cm is 101 and 101.01, all kept as fractions.
    preview.placeSlotFrame(1, 9, 9, 1, 1);
    const SlotFrame* f = frame("Picture5");
    EXPECT_NEAR(f->width(), 909, 0.005);
    EXPECT_NEAR(f->height(), 909.09, 0.005);
    EXPECT_NEAR(f->left(), 101, 0.005);
    EXPECT_NEAR(f->top(), 101.01, 0.005);
    EXPECT_FALSE(f->isVisible()); // placing does not touch visibility
}

TEST_F(PagePreviewTest, place_slot_frame_reads_the_current_outer_size)
{
    // Doubling the outer size to 4242 × 6000 doubles the scale to 202 and 202.02 twips per cm. The
    // outer position (120, 600) does not move the frame, whose left is 11 × 202 = 2222.
    preview.setTwipsGeometry({120, 600, 4242, 6000});
    preview.placeSlotFrame(2, 9, 9, 11, 1);
    EXPECT_NEAR(frame("Picture6")->width(), 1818, 0.005);
    EXPECT_NEAR(frame("Picture6")->left(), 2222, 0.005);
    EXPECT_NEAR(frame("Picture6")->top(), 202.02, 0.005);
}

TEST_F(PagePreviewTest, reset_collapses_and_shows_every_frame)
{
    for (int k = 1; k <= 4; ++k)
        preview.placeSlotFrame(k, 9, 9, 1, 1);
    preview.hideSlotFrame(3);
    // Resetting shows even the frame hidden just before and collapses all four to 0 × 0 at the
    // corner.
    preview.resetSlotFrames();
    for (int k = 1; k <= 4; ++k) {
        const SlotFrame* f = preview.slotFrame(k);
        EXPECT_TRUE(f->isVisible()) << k;
        EXPECT_EQ(f->rect(), (TwipsRect{0, 0, 0, 0})) << k;
    }
}

TEST_F(PagePreviewTest, arrangement_with_two_pictures_leaves_the_other_frames_collapsed)
{
    // Slot 2 (9 × 13) sits 11 cm from the left, at 1111 twips, and is 1313.13 twips high. The two
    // unused frames stay visible at zero size rather than hidden.
    preview.applyArrangement(arrangePage({SlotInput{true, k9x9}, SlotInput{true, k9x13}, SlotInput{}, SlotInput{}}));
    EXPECT_NEAR(frame("Picture6")->left(), 1111, 0.005);
    EXPECT_NEAR(frame("Picture6")->height(), 1313.13, 0.005);
    for (const char* name : {"Picture7", "Picture8"}) {
        EXPECT_TRUE(frame(name)->isVisible()) << name;
        EXPECT_EQ(frame(name)->rect(), (TwipsRect{0, 0, 0, 0})) << name;
    }
}

TEST_F(PagePreviewTest, dropped_frames_are_hidden_until_the_next_arrangement)
{
    // With 10 × 15 and 13 × 18 the arrangement hides frames 3 and 4 although they hold no picture;
    // the next arrangement, with one slot, shows them again.
    preview.applyArrangement(arrangePage({SlotInput{true, k10x15}, SlotInput{true, k13x18}, SlotInput{}, SlotInput{}}));
    EXPECT_FALSE(frame("Picture7")->isVisible());
    EXPECT_FALSE(frame("Picture8")->isVisible());

    preview.applyArrangement(arrangePage({SlotInput{true, k10x15}, SlotInput{}, SlotInput{}, SlotInput{}}));
    EXPECT_TRUE(frame("Picture7")->isVisible());
    EXPECT_TRUE(frame("Picture8")->isVisible());
}

TEST_F(PagePreviewTest, frame_keeps_the_picture_it_was_given_without_a_copy)
{
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::red);
    preview.setFramePicture(2, picture, QRectF(0, 0, 100, 100));
    // Equal constBits pointers show the frame holds the same implicitly shared image data, not a
    // deep copy.
    EXPECT_EQ(frame("Picture6")->picture().constBits(), std::as_const(picture).constBits());

    preview.clearFramePictures();
    for (int k = 1; k <= 4; ++k)
        EXPECT_FALSE(preview.slotFrame(k)->hasDrawing()) << k;
}

// Pixels of the painted preview; frames and pictures count from the inner corner (2, 2).
class PagePreviewPaintTest : public PagePreviewTest {
protected:
    QColor pixel(int x, int y) { return grabbed.pixelColor(x, y); }
    // Renders the whole preview widget into an image at its pixel size.
    void grab() { grabbed = preview.grab().toImage(); }

    QImage grabbed;
};

TEST_F(PagePreviewPaintTest, picture_is_painted_inside_its_frame_only)
{
    // Frame 1 of 9 × 9 cm at (1, 1): 909 × 909.09 twips at 101, 101.01, i.e. pixels 7 … 67.
    preview.resetSlotFrames();
    preview.placeSlotFrame(1, 9, 9, 1, 1);
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    // Fitted into the upper half of the frame; the rectangle reaches beyond the frame on the right.
    preview.setFramePicture(1, picture, QRectF(0, 0, 1500, 450));
    grab();

    EXPECT_EQ(grabbed.size(), QSize(141, 200));
    // The picture's 450 twips are 30 pixels, so inner row 10 lies inside it and row 50 below it.
    // Its 1500-twip width would reach about pixel 107, yet column 70, past the frame's right edge
    // at 67.3, stays white: painting is clipped to the frame.
    EXPECT_EQ(pixel(2 + 30, 2 + 10), QColor(Qt::blue));
    EXPECT_EQ(pixel(2 + 30, 2 + 50), QColor(Qt::white)) << "below the picture, inside the frame";
    EXPECT_EQ(pixel(2 + 70, 2 + 10), QColor(Qt::white)) << "right of the frame";
    EXPECT_EQ(pixel(2 + 3, 2 + 10), QColor(Qt::white)) << "left of the frame";
    EXPECT_NE(pixel(0, 100), QColor(Qt::white)) << "the border";
}

TEST_F(PagePreviewPaintTest, a_stretched_picture_reaches_every_pixel_of_its_frame)
{
    // A frame whose edges fall between pixels: left 6.4 px, 61.1 px wide, so pixels 6 … 67.
    preview.resetSlotFrames();
    SlotFrame& frame = *preview.slotFrame(1);
    // These are set directly in twips: 96 / 15 = 6.4 px and 916.5 / 15 = 61.1 px, so the right
    // edge falls at 67.5 px. The top stays 0 after the reset, and 300 twips is 20 pixels.
    frame.setLeft(96);
    frame.setWidth(916.5);
    frame.setHeight(300);
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    preview.setFramePicture(1, picture, QRectF(0, 0, 916.5, 300));
    grab();

    EXPECT_EQ(pixel(2 + 6, 2 + 10), QColor(Qt::blue));
    // Column 67 is only half covered yet must be filled; column 68 lies wholly outside.
    EXPECT_EQ(pixel(2 + 67, 2 + 10), QColor(Qt::blue)) << "the last column of the frame";
    EXPECT_EQ(pixel(2 + 68, 2 + 10), QColor(Qt::white));
}

TEST_F(PagePreviewPaintTest, hidden_and_collapsed_frames_show_nothing)
{
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    preview.resetSlotFrames();
    preview.placeSlotFrame(1, 9, 9, 1, 1);
    preview.placeSlotFrame(2, 9, 9, 11, 1);
    // Every frame then gets a picture, so only hiding or zero size keeps frames 2, 3 and 4 blank.
    // Frame 2 spans 1111 … 2020 twips, about pixels 74 … 134.
    preview.hideSlotFrame(2);
    for (int k = 1; k <= 4; ++k)
        preview.setFramePicture(k, picture, QRectF(0, 0, 909, 909));
    grab();

    EXPECT_EQ(pixel(2 + 30, 2 + 30), QColor(Qt::blue));
    EXPECT_EQ(pixel(2 + 100, 2 + 30), QColor(Qt::white)) << "the hidden frame";
    EXPECT_EQ(pixel(2 + 1, 2 + 1), QColor(Qt::white)) << "the collapsed frames at the corner";
}

TEST_F(PagePreviewPaintTest, fine_detail_shrunk_tenfold_is_painted_even_grey)
{
    // A 1-pixel checkerboard of 1000 pixels stretched over a frame of 909 twips, 60 pixels wide.
    preview.resetSlotFrames();
    preview.placeSlotFrame(1, 9, 9, 1, 1);
    // Averaging the area each screen pixel covers gives an even grey near 127 across the frame,
    // within the range 124 … 131.
    preview.setFramePicture(1, TestPictures::stripes({1000, 1000}, 2, true), QRectF(0, 0, 909, 909.09));
    grab();

    // Inner pixels 7 … 66 lie wholly inside the frame (6.7 … 67.3), so its edges do not blend into
    // the measured grey.
    const TestPictures::GreyRange range = TestPictures::greyRange(grabbed, QRect(2 + 7, 2 + 7, 60, 60));
    EXPECT_GE(range.darkest, 124);
    EXPECT_LE(range.lightest, 131);
}

TEST_F(PagePreviewPaintTest, on_a_screen_of_twice_the_pixels_the_copy_has_twice_the_pixels)
{
    preview.resetSlotFrames();
    preview.placeSlotFrame(1, 9, 9, 1, 1);
    preview.setFramePicture(1, TestPictures::stripes({1000, 1000}, 2, true), QRectF(0, 0, 909, 909.09));
    QImage screen(preview.size() * 2, QImage::Format_RGB32);
    // A device pixel ratio of 2 makes render paint twice the pixels each way. The copy follows at
    // 120, twice the frame's 60 whole pixels, not 2 × 60.6 = 121.2.
    screen.setDevicePixelRatio(2);
    preview.render(&screen);

    EXPECT_EQ(preview.paintedCopy(1).size(), QSize(120, 120));
    const TestPictures::GreyRange range = TestPictures::greyRange(screen, QRect(2 * (2 + 7), 2 * (2 + 7), 120, 120));
    EXPECT_GE(range.darkest, 124);
    EXPECT_LE(range.lightest, 131);
}

TEST_F(PagePreviewPaintTest, the_scaled_copy_is_kept_until_the_picture_or_the_frame_changes)
{
    const QImage loaded = TestPictures::noise({400, 300});
    const QImage turned = TestPictures::noise({300, 400}, 2);
    preview.resetSlotFrames();
    preview.placeSlotFrame(1, 9, 9, 1, 1);
    preview.setFramePicture(1, loaded, QRectF(0, 0, 909, 909.09));
    grab();
    const QImage& copy = preview.paintedCopy(1);
    // 909 / 15 and 909.09 / 15 are both about 60.6 pixels, which gives 60.
    EXPECT_EQ(copy.size(), QSize(60, 60)) << "the frame's pixels";
    // A QImage's cacheKey changes when a new image is made or its data is altered, so an equal key
    // means the scaled copy was reused.
    const qint64 first = copy.cacheKey();

    grab();
    EXPECT_EQ(preview.paintedCopy(1).cacheKey(), first) << "repainted";
    preview.clearFramePictures();
    preview.setFramePicture(1, loaded, QRectF(0, 0, 909, 909.09));
    grab();
    // Clearing, then giving the same image and rectangle again, reuses the copy made before.
    EXPECT_EQ(preview.paintedCopy(1).cacheKey(), first) << "arranged again alike";

    preview.setFramePicture(1, turned, QRectF(0, 0, 909, 909.09));
    grab();
    EXPECT_NE(preview.paintedCopy(1).cacheKey(), first) << "the other copy chosen";

    preview.placeSlotFrame(1, 9, 13, 1, 1);
    preview.setFramePicture(1, turned, QRectF(0, 0, 909, 1313.13));
    grab();
    // 9 × 13 cm is 1313.13 twips down, 87.5 pixels, which gives 87 rows.
    EXPECT_EQ(preview.paintedCopy(1).size(), QSize(60, 87)) << "the frame resized";
}

// Cut marks: frame 1 of 9 x 9 cm at (1, 1) asks for them, frame 2 at (11, 1) does not.
class PagePreviewCutMarksTest : public PagePreviewPaintTest {
protected:
    // Both frames get the same picture and size, so any difference at their corners comes from the
    // cut-mark flag set on frame 1 alone.
    void SetUp() override
    {
        QImage picture(10, 10, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        preview.resetSlotFrames();
        for (int k : {1, 2}) {
            preview.placeSlotFrame(k, 9, 9, k == 1 ? 1 : 11, 1);
            preview.setFramePicture(k, picture, QRectF(0, 0, 909, 909.09));
        }
        preview.setFrameCutMarks(1, true);
    }

    // The frame's pixel box in the grabbed preview.
    QRect box(int k) const { return preview.slotFrame(k)->rect().toPixels().translated(2, 2); }
    // Counts pure black pixels; QRect's right and bottom are inclusive, hence the <= bounds.
    int blackPixelsIn(const QRect& area) const
    {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                count += grabbed.pixelColor(x, y) == QColor(Qt::black);
        return count;
    }
    // The 5 x 5 pixels around each corner of frame k.
    std::array<QRect, 4> cornerAreas(int k) const
    {
        const QRect b = box(k);
        const auto around = [](QPoint corner) { return QRect(corner - QPoint(2, 2), QSize(5, 5)); };
        // QRect's right and bottom name the last pixel inside, so the right and lower corners lie
        // one pixel beyond them.
        return {around(b.topLeft()), around(b.topRight() + QPoint(1, 0)), around(b.bottomRight() + QPoint(1, 1)),
                around(b.bottomLeft() + QPoint(0, 1))};
    }
};

TEST_F(PagePreviewCutMarksTest, marks_stand_at_the_corners_of_a_frame_that_asks_for_them_only)
{
    grab();
    const QRect b = box(1);
    // 0.3 cm of the page is 30 twips, 2 pixels, continuing each edge outward.
    const QPoint continuing[] = {
        {b.left(), b.top() - 1},         {b.left() - 2, b.top()},         // top left: up, left
        {b.right() + 1, b.top() - 2},    {b.right() + 2, b.top()},        // top right: up, right
        {b.right() + 1, b.bottom() + 2}, {b.right() + 3, b.bottom() + 1}, // bottom right: down, right
        {b.left(), b.bottom() + 2},      {b.left() - 2, b.bottom() + 1},  // bottom left: down, left
    };
    for (const QPoint& p : continuing)
        EXPECT_EQ(pixel(p.x(), p.y()), QColor(Qt::black)) << p.x() << ", " << p.y();
    EXPECT_EQ(blackPixelsIn(b), 0) << "nothing inside the frame";
    // The marks run outward from the corner only, so the picture's own corner pixel keeps its
    // colour.
    EXPECT_EQ(pixel(b.left(), b.top()), QColor(Qt::blue)) << "the picture's corner";
    for (const QRect& corner : cornerAreas(2))
        EXPECT_EQ(blackPixelsIn(corner), 0) << "frame 2 has no marks";
}

TEST_F(PagePreviewCutMarksTest, marks_go_with_the_frames_drawing)
{
    preview.clearFramePictures();
    grab();
    for (const QRect& corner : cornerAreas(1))
        EXPECT_EQ(blackPixelsIn(corner), 0);
}

TEST_F(PagePreviewCutMarksTest, a_tiny_preview_keeps_one_pixel_of_every_mark)
{
    // 0.3 cm of a page 34 pixels wide is half a pixel, which rounds away.
    preview.setTwipsGeometry({0, 0, 510, 721});
    // The 9 × 9 cm frame at (5, 5) ends at 14 cm across, so every 5 × 5 corner area lies on this
    // small page.
    preview.placeSlotFrame(1, 9, 9, 5, 5);
    grab();
    for (const QRect& corner : cornerAreas(1))
        EXPECT_GE(blackPixelsIn(corner), 1);
}

} // namespace
