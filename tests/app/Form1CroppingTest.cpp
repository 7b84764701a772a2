// SPDX-License-Identifier: GPL-2.0-or-later
// "Rahmen füllen": the picture fills its frame, and the user moves the part that stays in the
// current-picture box by dragging, the arrow keys and a double-click.

#include <QGroupBox>
#include <QTest>
#include <QTransform>

#include <gtest/gtest.h>

#include "Form1Fixture.h"
#include "TestPictures.h"
#include "core/layout/PrintFormat.h"
#include "layout/PagePreview.h"
#include "platform/widgets/CheckBox.h"
#include "platform/widgets/PictureBox.h"

namespace {

using namespace PrintFormat;
using namespace TestPictures;

// A 4 : 3 photo of four quadrants in a 10 x 15 frame lying across: it overhangs at the top
// and the bottom.
class FillingTheFrame : public Form1Fixture {
protected:
    void SetUp() override
    {
        Form1Fixture::SetUp();
        const QImage photo = quadrants(QSize(400, 300));
        window->page().takePicture(1, QStringLiteral("/bilder/quadranten.png"), Picture::fromImage(photo),
                                   Picture::fromImage(photo.transformed(QTransform().rotate(-90))));
        window->ShowCurrentSlot();
        chooseFormat(k10x15);
        window->Timer1_Timer();
    }

    const ImageSlot& slot() const { return window->slots[1]; }
    const QImage& framePicture() const { return window->Picture1().slotFrame(1)->picture(); }
    PictureBox& box() const { return *c().Picture2; }
    QPoint boxCentre() const { return box().rect().center(); }
    void drag(QPoint by)
    {
        QTest::mousePress(&box(), Qt::LeftButton, {}, boxCentre());
        QTest::mouseMove(&box(), boxCentre() + by / 2);
        QTest::mouseMove(&box(), boxCentre() + by);
        QTest::mouseRelease(&box(), Qt::LeftButton, {}, boxCentre() + by);
    }
};

} // namespace

TEST_F(FillingTheFrame, the_new_box_and_keeping_the_aspect_ratio_exclude_each_other)
{
    ASSERT_NE(c().Check4, nullptr);
    EXPECT_EQ(c().Check4->text(), QStringLiteral("Rahmen füllen"));
    EXPECT_EQ(c().Check4->parentWidget(), c().Frame4);
    EXPECT_EQ(slot().fillFrame, 0) << "off unless chosen";
    EXPECT_EQ(framePicture().size(), QSize(400, 300)) << "stretched over the frame as before";

    c().Check1->click();
    c().Check4->click();
    EXPECT_FALSE(c().Check1->isChecked());
    EXPECT_EQ(slot().keepAspect, 0);
    EXPECT_TRUE(slot().fillsFrame());
    // 4 : 3 in 3 : 2 shows 8/9 of the height, from the middle.
    EXPECT_EQ(framePicture().width(), 400);
    EXPECT_NEAR(framePicture().height(), 267, 1);
    EXPECT_EQ(box().focusPolicy(), Qt::StrongFocus);

    c().Check1->click();
    EXPECT_FALSE(c().Check4->isChecked());
    EXPECT_FALSE(slot().fillsFrame());
    EXPECT_EQ(box().focusPolicy(), Qt::NoFocus) << "nothing to move with the aspect ratio kept";
}

TEST_F(FillingTheFrame, dragging_arrow_keys_and_a_double_click_move_the_part_on_page_and_paper)
{
    c().Check4->click();
    const int centredHeight = framePicture().height();

    // Dragged down, the picture shows its top: the frame's top row is the photo's top.
    drag(QPoint(0, 400));
    EXPECT_EQ(slot().cropOffset, QPointF(0, -1));
    EXPECT_NEAR(framePicture().height(), centredHeight, 1);
    EXPECT_TRUE(colourNear(framePicture().pixelColor(0, 0), kTopLeft, 0));
    // The box shows the same part: half way down it, the photo's top quadrants still.
    const QImage& shown = box().drawing();
    EXPECT_TRUE(colourNear(shown.pixelColor(shown.width() / 4, shown.height() / 2), kTopLeft, 40));

    box().setFocus();
    QTest::keyClick(&box(), Qt::Key_Up);
    const double afterOneStep = slot().cropOffset.y();
    EXPECT_GT(afterOneStep, -1) << "the picture moved up a step";
    QTest::keyClick(&box(), Qt::Key_Up);
    EXPECT_GT(slot().cropOffset.y(), afterOneStep);
    QTest::keyClick(&box(), Qt::Key_Left);
    EXPECT_EQ(slot().cropOffset.x(), 0) << "no overhang across";

    QTest::mouseDClick(&box(), Qt::LeftButton, {}, boxCentre());
    EXPECT_EQ(slot().cropOffset, QPointF());

    // A drag goes on over many small moves, each drawn at once.
    QTest::mousePress(&box(), Qt::LeftButton, {}, boxCentre());
    QPointF before = slot().cropOffset;
    for (int y = 1; y <= 3; ++y) {
        QTest::mouseMove(&box(), boxCentre() + QPoint(0, y));
        EXPECT_LT(slot().cropOffset.y(), before.y()) << "move " << y;
        before = slot().cropOffset;
    }
    QTest::mouseRelease(&box(), Qt::LeftButton, {}, boxCentre() + QPoint(0, 3));
    QTest::mouseMove(&box(), boxCentre() + QPoint(0, 20));
    EXPECT_EQ(slot().cropOffset, before) << "released, the pointer moves nothing";
    QTest::mouseDClick(&box(), Qt::LeftButton, {}, boxCentre());

    // The page print draws the same part over the whole frame.
    drag(QPoint(0, -400));
    dialogs.queueAnswer(Dialogs::Answer::Yes);
    printerSurface.clear();
    c().Command8->click();
    const auto pictures = printerSurface.calls(RecordingPrinterSurface::Call::Kind::DrawPicture);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].image.size(), framePicture().size());
    EXPECT_TRUE(colourNear(pictures[0].image.pixelColor(0, pictures[0].image.height() - 1), kBottomLeft, 0));
    EXPECT_EQ(pictures[0].image.pixelColor(0, 0), framePicture().pixelColor(0, 0));
}

TEST_F(FillingTheFrame, the_part_stays_through_turning_and_going_to_another_slot)
{
    c().Check4->click();
    drag(QPoint(0, 400));
    ASSERT_EQ(slot().cropOffset, QPointF(0, -1));

    // Turned, the photo's top lies on the left, where the turned copy overhangs now.
    c().Check3->click();
    EXPECT_EQ(slot().cropOffset, QPointF(0, -1));
    EXPECT_TRUE(colourNear(framePicture().pixelColor(0, 0), kTopRight, 0));

    goForward();
    EXPECT_FALSE(c().Check4->isChecked()) << "each slot has its own choice";
    EXPECT_EQ(box().focusPolicy(), Qt::NoFocus);
    c().Command5->click();
    EXPECT_TRUE(c().Check4->isChecked());
    EXPECT_EQ(slot().cropOffset, QPointF(0, -1));
}
