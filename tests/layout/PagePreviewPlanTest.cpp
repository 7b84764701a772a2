// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "QtPrinting.h"
#include "core/layout/PageGeometry.h"
#include "core/layout/PagePreviewPlan.h"
#include "core/layout/PrintFormat.h"

namespace {

using namespace PrintFormat;

// Upright frames start from the turned copy and across frames from the loaded one; a rotate value
// of 1 swaps the choice in both groups.
TEST(ChooseCopy, upright_frames_show_the_turned_copy_and_rotate_swaps)
{
    EXPECT_EQ(chooseCopy(DrawingGroup::Upright, 0), PictureCopy::Turned);
    EXPECT_EQ(chooseCopy(DrawingGroup::Upright, 1), PictureCopy::Loaded);
    EXPECT_EQ(chooseCopy(DrawingGroup::Across, 0), PictureCopy::Loaded);
    EXPECT_EQ(chooseCopy(DrawingGroup::Across, 1), PictureCopy::Turned);
}

// A 4 : 3 photo of 4000 × 3000 himetric in every slot; frames sized as in a 2121 × 3000 preview.
class PagePreviewPlanTest : public ::testing::Test {
protected:
    static constexpr double kP1W = 2121;
    static constexpr double kP1H = 3000;

    // Writes the formats into slots 1, 2 … in order, giving each format to both the arrangement
    // input and the drawing input; slots not named keep what they held, and more than four formats
    // throws from at().
    void fill(std::initializer_list<int> formats)
    {
        std::size_t i = 0;
        for (int format : formats) {
            inputs.at(i) = SlotInput{true, format};
            drawing.at(i).hasPicture = true;
            drawing.at(i).format = format;
            drawing.at(i).keepAspect = 1;
            drawing.at(i).loadedHimetric = QSizeF(4000, 3000);
            drawing.at(i).turnedHimetric = QSizeF(3000, 4000);
            ++i;
        }
    }

    // Frame sizes must be written before planPagePreview reads them. Only a Placed slot gets its
    // arranged centimetres in twips and any other gets 0 × 0. A Dropped slot also loses its
    // picture.
    std::array<std::optional<FrameDrawing>, 4> plan()
    {
        const Arrangement arrangement = arrangePage(inputs);
        for (int k = 1; k <= 4; ++k) {
            const PageGeometry::CmRect& cm = arrangement.slot(k).rect;
            const bool placed = arrangement.slot(k).outcome == SlotOutcome::Placed;
            drawing.at(std::size_t(k - 1)).frameTwips = placed
                ? QSizeF(PageGeometry::acrossToTwips(cm.width, kP1W), PageGeometry::downToTwips(cm.height, kP1H))
                : QSizeF(0, 0);
            if (arrangement.slot(k).outcome == SlotOutcome::Dropped)
                drawing.at(std::size_t(k - 1)).hasPicture = false;
        }
        return planPagePreview(arrangement, drawing);
    }

    std::array<SlotInput, 4> inputs{};
    std::array<SlotDrawingInput, 4> drawing{};
};

TEST_F(PagePreviewPlanTest, landscape_photo_in_upright_frame_is_drawn_turned_and_centred_vertically)
{
    fill({k9x13});
    const auto result = plan();
    ASSERT_TRUE(result[0]);
    EXPECT_EQ(result[0]->copy, PictureCopy::Turned);
    // The turned 3 : 4 copy (0.75 wide per high) is relatively wider than the 909 × 1313.13 frame
    // (0.692), so it takes the full width. Its height is 909 / 0.75 = 1212, centred at (1313.13 −
    // 1212) / 2 = 50.57.
    EXPECT_NEAR(result[0]->rect.x(), 0, 0.005);
    EXPECT_NEAR(result[0]->rect.y(), 50.57, 0.005);
    EXPECT_NEAR(result[0]->rect.width(), 909, 0.005);
    EXPECT_NEAR(result[0]->rect.height(), 1212, 0.005);
    EXPECT_FALSE(result[1]);
}

TEST_F(PagePreviewPlanTest, copy_follows_the_frame_and_the_rotate_option)
{
    struct Row {
        std::string name;
        int format;
        int rotate;
        PictureCopy expected;
    };
    // The square formats answer a rotate of 1 differently: 13 × 13 gets the copy of an across
    // frame in chooseCopy, and 9 × 9 gets the copy of an upright one.
    const Row rows[] = {
        {"10x15_as_loaded", k10x15, 0, PictureCopy::Loaded},
        {"13x13_rotate_turned", k13x13, 1, PictureCopy::Turned},
        {"9x9_rotate_as_loaded", k9x9, 1, PictureCopy::Loaded},
        {"7x10_turned", k7x10, 0, PictureCopy::Turned},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // fill() never sets rotate, so both arrays are cleared first; otherwise the previous row's
        // rotate would carry over.
        inputs = {};
        drawing = {};
        fill({row.format});
        drawing[0].rotate = row.rotate;
        const auto result = plan();
        ASSERT_TRUE(result[0]);
        EXPECT_EQ(result[0]->copy, row.expected);
    }
}

TEST_F(PagePreviewPlanTest, 7x10_lies_across_only_in_the_across_arrangement)
{
    fill({k10x15, k7x10, k10x15});
    auto result = plan();
    ASSERT_TRUE(result[1]);
    EXPECT_EQ(result[1]->copy, PictureCopy::Loaded);
    // 4 : 3 into the 10 × 7 cm frame (1010 × 707.07 twips): relatively higher, so full height.
    EXPECT_NEAR(result[1]->rect.height(), 707.07, 0.005);

    // Slot 3 gone (as after it was dropped, its format flag left behind): upright again.
    drawing[2].hasPicture = false;
    // Both inputs must lose the picture, because inputs drives arrangePage and drawing drives
    // planPagePreview.
    inputs[2].hasPicture = false;
    result = plan();
    ASSERT_TRUE(result[1]);
    EXPECT_EQ(result[1]->copy, PictureCopy::Turned);
    EXPECT_FALSE(result[2]);
}

TEST_F(PagePreviewPlanTest, dropped_slot_is_not_drawn)
{
    // With a 13 × 18 frame in slot 3 the fourth slot is dropped, so plan() clears its picture and
    // the plan yields nothing for it.
    fill({k9x9, k9x9, k13x18, k9x9});
    const auto result = plan();
    EXPECT_TRUE(result[2]);
    EXPECT_FALSE(result[3]);
}

TEST_F(PagePreviewPlanTest, frameless_slot_is_drawn_into_nothing)
{
    // The 10 × 15 slot after three 9 × 9 ones is not Placed, so plan() gives it a 0 × 0 frame. It
    // keeps its picture, so the plan still returns a drawing, fitted into nothing.
    fill({k9x9, k9x9, k9x9, k10x15});
    const auto result = plan();
    ASSERT_TRUE(result[3]);
    EXPECT_TRUE(result[3]->rect.isEmpty());
}

TEST_F(PagePreviewPlanTest, keep_aspect_decides_between_fitting_stretching_and_nothing)
{
    fill({k9x13});
    // keepAspect 0 stretches the picture, so the rectangle is the whole frame from (0, 0) whatever
    // the photo's shape.
    drawing[0].keepAspect = 0;
    auto result = plan();
    ASSERT_TRUE(result[0]);
    EXPECT_EQ(result[0]->rect, QRectF(QPointF(0, 0), drawing[0].frameTwips));

    drawing[0].keepAspect = 2; // greyed: the picture is left out
    EXPECT_FALSE(plan()[0]);
}

// Offset (1, 1) on the loaded photo: its bottom right. The turned copy's bottom right is the
// photo's top right, so each frame shows the photo's bottom, whichever copy it draws.
TEST_F(PagePreviewPlanTest, a_filled_frame_draws_the_part_its_offset_chooses_over_the_whole_frame)
{
    fill({k9x13, k10x15});
    for (SlotDrawingInput& slot : drawing) {
        slot.keepAspect = 0;
        slot.fillsFrame = true;
        // part is measured in fractions of the chosen copy, where height 1 is its full height. The
        // offset (1, 1) pushes the shown window against the copy's right or bottom edge.
        slot.cropOffset = QPointF(1, 1);
    }
    const auto result = plan();
    ASSERT_TRUE(result[0] && result[1]);
    for (std::size_t i : {0u, 1u})
        EXPECT_EQ(result[i]->rect, QRectF(QPointF(0, 0), drawing[i].frameTwips));

    // 9x13 upright: the turned copy, overhanging across; its right is the photo's bottom.
    EXPECT_EQ(result[0]->copy, PictureCopy::Turned);
    EXPECT_DOUBLE_EQ(result[0]->part.right(), 1);
    EXPECT_DOUBLE_EQ(result[0]->part.height(), 1);
    const QSizeF& frame = drawing[0].frameTwips;
    // The 9 × 13 frame (0.692 wide per high) over the turned copy (0.75) shows 0.692 / 0.75 ≈
    // 0.923 of the copy's width.
    EXPECT_NEAR(result[0]->part.width(), frame.width() / frame.height() / 0.75, 1e-9);
    // 10x15 across: the loaded copy, overhanging down, shown from its bottom.
    EXPECT_EQ(result[1]->copy, PictureCopy::Loaded);
    EXPECT_DOUBLE_EQ(result[1]->part.bottom(), 1);
    EXPECT_DOUBLE_EQ(result[1]->part.width(), 1);

    drawing[0].fillsFrame = false;
    // Without fillsFrame the part is the whole picture, although the offset is still set.
    EXPECT_EQ(plan()[0]->part, CropToFill::kWholePicture);
}

TEST_F(PagePreviewPlanTest, slot_without_picture_or_format_is_not_drawn)
{
    fill({k9x9, k9x9});
    // A slot with a picture but format 0 gets no drawing, and neither does slot 3, which was never
    // filled.
    drawing[1].format = 0;
    inputs[1].format = 0;
    const auto result = plan();
    EXPECT_TRUE(result[0]);
    EXPECT_FALSE(result[1]);
    EXPECT_FALSE(result[2]);
}

} // namespace
