// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include <QImage>

#include "QtPrinting.h"
#include "platform/widgets/FrameBox.h"

namespace {

class FrameBoxTest : public ::testing::Test {
protected:
    // A fixed size of 200 x 100 keeps the probed points, such as (100, 60), inside the frame.
    FrameBoxTest() { box.resize(200, 100); }

    // This reads from painted, so grab() must have been called first.
    QColor pixel(int x, int y) { return painted.pixelColor(x, y); }
    QColor background() const { return box.palette().color(QPalette::Window); }

    FrameBox box{QStringLiteral("Bildformat")};
    // Stays empty until a test grabs the widget.
    QImage painted;
};

TEST_F(FrameBoxTest, the_top_line_runs_through_the_middle_of_the_caption)
{
    painted = box.grab().toImage();
    const QRect border = box.borderRect();
    const QRect caption = box.captionRect();
    // The border's top row must lie strictly between the caption's top and bottom, so the line
    // crosses the caption's height.
    EXPECT_GT(border.top(), caption.top());
    EXPECT_LT(border.top(), caption.bottom());
    EXPECT_NE(pixel(2, border.top()), background()) << "the line left of the caption";
    EXPECT_NE(pixel(caption.right() + 3, border.top()), background()) << "the line right of the caption";
    // The caption's left edge shows the background, so the line stops before the text.
    EXPECT_EQ(pixel(caption.left(), border.top()), background()) << "the gap before the caption";
    EXPECT_NE(pixel(border.left(), 60), background()) << "the left line";
    EXPECT_NE(pixel(border.right(), 60), background()) << "the right line";
    EXPECT_NE(pixel(100, border.bottom()), background()) << "the bottom line";
    EXPECT_EQ(pixel(100, 60), background()) << "inside";
}

TEST_F(FrameBoxTest, the_caption_is_written_whole_when_it_fits)
{
    // The caption is the title's advance plus 4 pixels. At a width of 40 it is clipped to the
    // border's right edge.
    EXPECT_EQ(box.captionRect().width(), box.fontMetrics().horizontalAdvance(box.title()) + 4);
    box.resize(40, 100);
    EXPECT_LE(box.captionRect().right(), box.borderRect().right()) << "a narrow box cuts its caption";
}

TEST_F(FrameBoxTest, without_a_caption_the_line_runs_along_the_top_edge)
{
    box.setTitle(QString());
    painted = box.grab().toImage();
    // With no title, the border starts at row 0 and the top line is drawn there.
    EXPECT_EQ(box.borderRect().top(), 0);
    EXPECT_TRUE(box.captionRect().isEmpty());
    EXPECT_NE(pixel(100, 0), background());
}

} // namespace
