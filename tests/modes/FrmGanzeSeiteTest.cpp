// SPDX-License-Identifier: GPL-2.0-or-later
#include <QFrame>
#include <QPushButton>
#include <QTransform>

#include <gtest/gtest.h>

#include "ModeGeometryExpect.h"
#include "ModeWindowFixture.h"
#include "TestPictures.h"
#include "core/units/Units.h"
#include "modes/CutMarksOverlay.h"
#include "modes/StretchedImage.h"
#include "modes/frmGanzeSeite.h"
#include "platform/widgets/CheckBox.h"

namespace {

using Kind = RecordingPrinterSurface::Call::Kind;

// Gives centimetres in the twips the recording printer receives, for comparing printed rectangles.
double cm(double centimetres)
{
    return Units::centimetresToTwips(centimetres);
}

// Uses the fixture's window, mainWindow, dialogs and printer members; open() sets the three
// options the window takes over.
class FrmGanzeSeiteTest : public ModeWindowFixture<frmGanzeSeite> { };

// The preview must show the very image object the main window loaded, compared by cacheKey.
TEST_F(FrmGanzeSeiteTest, takes_over_the_slot_options_and_shows_the_chosen_copy_fitted)
{
    open({.keepAspect = 1, .cutMarks = 1, .rotate = 0});
    EXPECT_EQ(window->chkVerhältnis()->value(), 1);
    EXPECT_EQ(window->chkSchneidmarken()->value(), 1);
    EXPECT_EQ(window->chkDrehen()->value(), 0);
    EXPECT_EQ(window->imgVorschau()->picture().cacheKey(), mainWindow.loaded.image.cacheKey());
    // The tall picture stands the printable box's full height, centred across.
    const TwipsRect& box = window->layout().picVorschauMitRand;
    const TwipsRect& shown = window->imagePlace();
    EXPECT_NEAR(shown.height, box.height, 1e-9);
    // The expected centre is half the box's width alone, so imagePlace is measured from the box's
    // own corner.
    EXPECT_NEAR(shown.left + shown.width / 2, box.width / 2, 1e-9);

    // Turning switches to the turned copy, which is wider than the box: full width now.
    window->chkDrehen()->setValue(1);
    EXPECT_EQ(window->imgVorschau()->picture().cacheKey(), mainWindow.turned.image.cacheKey());
    EXPECT_NEAR(window->imagePlace().width, box.width, 1e-9);
    EXPECT_LT(window->imagePlace().height, box.height);

    // Without the aspect ratio the picture is stretched over the box.
    window->chkVerhältnis()->setValue(0);
    // With the aspect ratio off, the picture fills the box from its own corner.
    expectRect("stretched", window->imagePlace(), {0, 0, box.width, box.height});
}

TEST_F(FrmGanzeSeiteTest, the_preview_shows_the_cut_marks_the_print_draws_while_they_are_chosen)
{
    open({.keepAspect = 1, .cutMarks = 1, .rotate = 0});
    const auto expectMarksAroundPicture = [&] {
        // The overlay must hold the same marks the layout computes for the current layout and
        // picture place.
        const auto expected = WholePageLayout::cutMarksInPreview(window->layout(), window->imagePlace());
        ASSERT_EQ(window->cutMarks()->marks(), std::vector<QLineF>(expected.begin(), expected.end()));
    };
    expectMarksAroundPicture();
    EXPECT_EQ(window->cutMarks()->geometry(), window->picVorschauInnen()->contentsRect()) << "over the whole page";

    // They follow the picture when it is turned and when the window changes size.
    window->chkDrehen()->setValue(1);
    expectMarksAroundPicture();
    // The test calls Form_Resize itself after resizing, so the layout is recomputed before the
    // check.
    window->resize(900, 700);
    window->Form_Resize();
    expectMarksAroundPicture();

    window->chkSchneidmarken()->setValue(0);
    EXPECT_TRUE(window->cutMarks()->marks().empty());
    window->chkSchneidmarken()->setValue(1);
    expectMarksAroundPicture();
}

// A 100 × 100 window must end up with the same layout as one of 6000 × 5000 twips. The pixel
// bounds checked are those sizes divided by 15.
TEST_F(FrmGanzeSeiteTest, a_window_made_too_small_snaps_back_to_6000_by_5000_twips)
{
    open({});
    window->resize(100, 100);
    window->Form_Resize();
    const WholePageLayout::Layout expected = WholePageLayout::layout({6000, 5000});
    expectRect("picVorschau", window->layout().picVorschau, expected.picVorschau);
    expectRect("picVorschauInnen", window->layout().picVorschauInnen, expected.picVorschauInnen);
    expectRect("cmdAbbruch", window->layout().controls.cmdAbbruch, expected.controls.cmdAbbruch);
    EXPECT_GE(window->width(), 400);
    EXPECT_GE(window->height(), 333);
}

// Expects exactly one question box, then orientation, scale mode, one picture, eight cut-mark
// lines and the end of the document. The landscape box is 26.7 × 18 cm inside 1.5 cm margins. The
// 300 × 600 picture is 18 cm high, so it is 9 cm wide, and its left edge is 1.5 + (26.7 − 9) / 2 =
// 10.35 cm.
TEST_F(FrmGanzeSeiteTest, prints_the_picture_landscape_as_the_preview_shows_with_cut_marks)
{
    open({.keepAspect = 1, .cutMarks = 1, .rotate = 0});
    window->resize(900, 700);
    dialogs.queueAnswer(Dialogs::Answer::Yes);
    window->cmdStart()->click();

    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0],
              (FakeDialogs::Message{Dialogs::Icon::Question, QStringLiteral("Druck starten"),
                                    QStringLiteral("Druck jetzt starten?"), Dialogs::Buttons::YesNo}));
    const auto& calls = printer.calls();
    ASSERT_EQ(calls.size(), 1u + 1u + 1u + 8u + 1u);
    EXPECT_EQ(calls[0].kind, Kind::SetOrientation);
    EXPECT_EQ(calls[0].value, PrinterSurface::Landscape);
    EXPECT_EQ(calls[1].kind, Kind::SetScaleMode);
    EXPECT_EQ(calls[1].value, PrinterSurface::Twips);
    EXPECT_EQ(calls[2].kind, Kind::DrawPicture);
    EXPECT_EQ(calls[2].image.cacheKey(), mainWindow.loaded.image.cacheKey());
    // 300 × 600: 18 cm high, 9 cm wide, centred between the 1.5 cm margins.
    expectRect("picture", calls[2].rect, {cm(10.35), cm(1.5), cm(9), cm(18)}, 0.01);
    // All eight mark lines must share the same colour and flags values.
    for (std::size_t i = 3; i < 11; ++i) {
        EXPECT_EQ(calls[i].kind, Kind::DrawLine);
        EXPECT_EQ(calls[i].colour, 0);
        EXPECT_EQ(calls[i].flags, 6);
    }
    // The first printed line matches the marks computed from the printed rectangle, so the marks
    // follow the picture on paper.
    EXPECT_EQ(calls[3].line, WholePageLayout::cutMarks(calls[2].rect)[0]);
    EXPECT_EQ(calls.back().kind, Kind::EndDocument);
    EXPECT_TRUE(window->isVisible()) << "the window stays open after printing";
}

// The slot fills its frame with the bottom half of a tall photo of four quadrants: the window
// shows and prints that square part, in its proportions, whichever copy is chosen.
TEST_F(FrmGanzeSeiteTest, a_filled_frame_hands_over_the_part_it_shows)
{
    using namespace TestPictures;
    // The 300 × 600 quadrant photo turned by −90 degrees is 600 × 300. Taking the bottom half of
    // the loaded copy gives a 300 × 300 square.
    const QImage photo = quadrants(QSize(300, 600));
    mainWindow.loaded = Picture::fromImage(photo);
    mainWindow.turned = Picture::fromImage(photo.transformed(QTransform().rotate(-90)));
    mainWindow.part = QRectF(0, 0.5, 1, 0.5);
    open({.keepAspect = 0, .cutMarks = 0, .rotate = 0});
    // Although keepAspect is passed as 0, the window must switch it on for a part.
    EXPECT_EQ(window->chkVerhältnis()->value(), 1) << "the part keeps the frame's proportions";

    const struct {
        const char* name;
        int rotate;
        QColor topLeft;
    } rows[] = {
        {"as loaded", 0, kBottomLeft},
        // The turned copy's right half; its top left lies by the photo's right middle.
        {"turned", 1, kBottomRight},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        window->chkDrehen()->setValue(row.rotate);
        EXPECT_EQ(window->shownPicture().image.size(), QSize(300, 300));
        // Samples a pixel near the top-left corner with no colour tolerance, so the wrong quadrant
        // fails.
        EXPECT_TRUE(colourNear(window->imgVorschau()->picture().pixelColor(2, 2), row.topLeft, 0));

        // Clears the record so that pictures() holds only this row's print.
        printer.clear();
        dialogs.queueAnswer(Dialogs::Answer::Yes);
        window->cmdStart_Click();
        const auto drawn = pictures();
        ASSERT_EQ(drawn.size(), 1u);
        // 18 cm square, centred between the 1.5 cm margins.
        expectRect("picture", drawn[0].rect, {cm(5.85), cm(1.5), cm(18), cm(18)}, 0.01);
        EXPECT_EQ(drawn[0].image.size(), QSize(300, 300));
        EXPECT_TRUE(colourNear(drawn[0].image.pixelColor(2, 2), row.topLeft, 0));
    }
}

TEST_F(FrmGanzeSeiteTest, prints_no_marks_without_the_option_and_nothing_on_no)
{
    // Answering No must leave the printer untouched. Answering Yes with keepAspect 0 and rotate 1
    // stretches the turned copy over the whole box, and no lines are drawn.
    open({.keepAspect = 0, .cutMarks = 0, .rotate = 1});
    dialogs.queueAnswer(Dialogs::Answer::No);
    window->cmdStart_Click();
    EXPECT_TRUE(printer.calls().empty());

    dialogs.queueAnswer(Dialogs::Answer::Yes);
    window->cmdStart_Click();
    ASSERT_EQ(pictures().size(), 1u);
    EXPECT_EQ(pictures()[0].image.cacheKey(), mainWindow.turned.image.cacheKey());
    expectRect("stretched over the printable box", pictures()[0].rect, {cm(1.5), cm(1.5), cm(26.7), cm(18)}, 0.01);
    EXPECT_TRUE(printer.calls(Kind::DrawLine).empty());
}

// The failure text must reach an error box as the second message, after the question. The window
// stays visible and enabled, and the busy pointer is gone.
TEST_F(FrmGanzeSeiteTest, a_failed_print_is_shown_and_the_window_stays_usable)
{
    open({});
    const QString failure = QStringLiteral("Der Drucker „Büro“ nimmt keine Aufträge an.");
    printer.failJobs(failure);
    dialogs.queueAnswer(Dialogs::Answer::Yes);
    window->cmdStart_Click();
    ASSERT_EQ(dialogs.messages().size(), 2u);
    EXPECT_EQ(dialogs.messages()[1],
              (FakeDialogs::Message{Dialogs::Icon::Error, QStringLiteral("Fehler"), failure, Dialogs::Buttons::Ok}));
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isEnabled());
    EXPECT_EQ(window->cursor().shape(), Qt::ArrowCursor) << "the busy pointer is gone";

    // Passing an empty value stops the failures; the next print adds only its question box, for
    // three messages in all.
    printer.failJobs({});
    dialogs.queueAnswer(Dialogs::Answer::Yes);
    window->cmdStart_Click();
    EXPECT_EQ(dialogs.messages().size(), 3u) << "the next print goes through without a box";
}

TEST_F(FrmGanzeSeiteTest, printer_set_up_and_closing_give_the_main_window_back)
{
    open({});
    // The printer set-up dialog is opened once; a cancelled set-up shows no message.
    window->cmdEinrichten()->click();
    EXPECT_EQ(dialogs.printerSetupCount(), 1);
    EXPECT_TRUE(dialogs.messages().empty()) << "a cancelled set-up says nothing";

    // Closing hides the window and asks the main window to enable, then show, in that order. The
    // preview's picture is empty afterwards.
    window->cmdAbbruch()->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(mainWindow.calls, (QStringList{"enable", "show"}));
    EXPECT_TRUE(window->imgVorschau()->picture().isNull());
}

} // namespace
