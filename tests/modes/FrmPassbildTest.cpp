// SPDX-License-Identifier: GPL-2.0-or-later
#include <QFrame>
#include <QPushButton>

#include <gtest/gtest.h>

#include "ModeGeometryExpect.h"
#include "ModeWindowFixture.h"
#include "core/units/Units.h"
#include "modes/StretchedImage.h"
#include "modes/frmPassbild.h"
#include "platform/widgets/CheckBox.h"

namespace {

using Kind = RecordingPrinterSurface::Call::Kind;

// Converts centimetres to twips through the program's own Units conversion, so the paper places
// below can be written in cm as the sheet's measures are.
double cm(double centimetres)
{
    return Units::centimetresToTwips(centimetres);
}

// Opens the passport-sheet window over the fixture's tall 300 × 600 picture, whose turned copy is
// 600 × 300.
class FrmPassbildTest : public ModeWindowFixture<frmPassbild> {
protected:
    void expectThirtyPhotosOf(const Picture& picture)
    {
        // ASSERT ends the test here if the count differs, so the loop below never asks for a slot
        // that does not exist.
        ASSERT_EQ(window->photoCount(), PassportLayout::kPhotoCount);
        for (int k = 0; k < window->photoCount(); ++k) {
            SCOPED_TRACE(testing::Message() << "photo " << k);
            EXPECT_TRUE(window->picPassbildAußen(k)->isVisible());
            // Cache keys are compared, so each slot must show the very image data of the given
            // picture and not just an equal-looking one.
            EXPECT_EQ(window->imgVorschau(k)->picture().cacheKey(), picture.image.cacheKey());
            // Every slot's image has slot 0's geometry inside its own frame, so one fit is shared
            // by all thirty.
            EXPECT_EQ(window->imgVorschau(k)->geometry(), window->imgVorschau(0)->geometry());
        }
    }
};

TEST_F(FrmPassbildTest, the_sheet_preview_always_holds_thirty_photos)
{
    open({});
    expectThirtyPhotosOf(mainWindow.loaded);

    // Activation and a resize to 1000 × 500 force a new layout, and the thirty photos must survive
    // it.
    window->Form_Activate();
    window->resize(1000, 500);
    window->Form_Resize();
    expectThirtyPhotosOf(mainWindow.loaded);
    // Frame 29 is in the last row and column.
    const auto frames = PassportLayout::photoFrames(
        QSizeF(window->layout().picSeite.width, window->layout().picSeite.height), window->layout().frame0);
    // Frame 29's place comes from photoFrames in twips, converted to pixels and shifted by the
    // origin of the sheet's contents rectangle, which is inside its frame border.
    EXPECT_EQ(window->picPassbildAußen(29)->geometry().topLeft(),
              frames[29].toPixels().topLeft() + window->picSeite()->contentsRect().topLeft());
}

TEST_F(FrmPassbildTest, takes_over_rotate_and_aspect_ratio_and_lays_out_again)
{
    // With rotate set, the window takes both checkbox values from the main window's current
    // options and shows the turned picture everywhere.
    open({.keepAspect = 1, .cutMarks = 1, .rotate = 1});
    EXPECT_EQ(window->chkDrehen()->value(), 1);
    EXPECT_EQ(window->chkVerhältnis()->value(), 1);
    expectThirtyPhotosOf(mainWindow.turned);
    EXPECT_EQ(window->imgVorschau2()->picture().cacheKey(), mainWindow.turned.image.cacheKey());
    // The wide turned copy lies in the vertical middle of the enlarged frame, full width.
    const PassportLayout::Layout& l = window->layout();
    EXPECT_NEAR(l.imgVorschau2.width, l.picPassbildGroß.width, 1e-9);
    // Twice the top plus the height equals the frame's height only when the gaps above and below
    // are equal.
    EXPECT_NEAR(l.imgVorschau2.top * 2 + l.imgVorschau2.height, l.picPassbildGroß.height, 1e-9);

    // Unchecking rotate brings back the loaded picture; unchecking the aspect box then stretches
    // the enlarged photo over its whole frame.
    window->chkDrehen()->setValue(0);
    expectThirtyPhotosOf(mainWindow.loaded);
    window->chkVerhältnis()->setValue(0);
    expectRect("stretched", window->layout().imgVorschau2, {0, 0, l.picPassbildGroß.width, l.picPassbildGroß.height});
}

TEST_F(FrmPassbildTest, prints_thirty_photos_of_one_picture_with_the_progress_window)
{
    open({.keepAspect = 0, .cutMarks = 0, .rotate = 0});
    bool enabledWhilePrinting = true;
    // The window's enabled state is sampled at each progress step, and the AND keeps it true only
    // if the window was enabled at every step.
    mainWindow.onProgress = [&](int) { enabledWhilePrinting = enabledWhilePrinting && window->isEnabled(); };
    // The queued Yes answers the question asked before printing starts.
    dialogs.queueAnswer(Dialogs::Answer::Yes);
    window->cmdStart()->click();

    const auto& calls = printer.calls();
    // Two setup calls (orientation, then scale mode), one draw per photo, and the closing
    // EndDocument.
    ASSERT_EQ(calls.size(), 2u + 30u + 1u);
    EXPECT_EQ(calls[0].kind, Kind::SetOrientation);
    EXPECT_EQ(calls[0].value, PrinterSurface::Portrait);
    EXPECT_EQ(calls[1].kind, Kind::SetScaleMode);
    EXPECT_EQ(calls.back().kind, Kind::EndDocument);
    // The columns are 3.8 cm apart and the rows 4.9 cm apart; photo k lies in column k % 5 and row
    // k / 5, so photo 7 is at 9.1 cm across and 5.0 cm down.
    const double columns[] = {1.5, 5.3, 9.1, 12.9, 16.7};
    const double rows[] = {0.1, 5.0, 9.9, 14.8, 19.7, 24.6};
    const auto photos = pictures();
    for (int k = 0; k < 30; ++k) {
        const std::string name = "photo " + std::to_string(k);
        EXPECT_EQ(photos[std::size_t(k)].image.cacheKey(), mainWindow.loaded.image.cacheKey()) << name;
        expectRect(name.c_str(), photos[std::size_t(k)].rect, {cm(columns[k % 5]), cm(rows[k / 5]), cm(3.3), cm(4.4)},
                   0.01);
    }

    // The progress window opens at 0/30, counts every photo, and is hidden at the end.
    QStringList expected{"progress 0/30"};
    for (int k = 1; k <= 30; ++k)
        expected << QStringLiteral("progress %1").arg(k);
    expected << "progress hidden";
    EXPECT_EQ(mainWindow.calls, expected);
    // The window was disabled during printing and is enabled and visible again afterwards.
    EXPECT_FALSE(enabledWhilePrinting);
    EXPECT_TRUE(window->isEnabled());
    EXPECT_TRUE(window->isVisible());
}

TEST_F(FrmPassbildTest, aspect_kept_places_a_wide_photo_in_the_middle_of_each_frame_on_paper)
{
    // Rotate makes the wide turned copy the printed picture, and keeping the aspect ratio leaves a
    // gap above and below it.
    open({.keepAspect = 1, .cutMarks = 0, .rotate = 1});
    dialogs.queueAnswer(Dialogs::Answer::Yes);
    window->cmdStart_Click();
    const auto photos = pictures();
    ASSERT_EQ(photos.size(), 30u);
    // 600 × 300 in 3.3 × 4.4 cm: 3.3 × 1.65 cm, 1.375 cm below the frame's top edge.
    expectRect("photo 0", photos[0].rect, {cm(1.5), cm(0.1 + 1.375), cm(3.3), cm(1.65)}, 0.01);
    // The last photo has the same offset within its frame, at column 16.7 cm and row 24.6 cm.
    expectRect("photo 29", photos[29].rect, {cm(16.7), cm(24.6 + 1.375), cm(3.3), cm(1.65)}, 0.01);
}

TEST_F(FrmPassbildTest, a_failed_print_is_shown_after_the_progress_window_is_gone)
{
    open({});
    const QString failure = QStringLiteral("Es ist kein Drucker eingerichtet.");
    // The recording printer fails its jobs with this text, which should reach the user unchanged.
    printer.failJobs(failure);
    dialogs.queueAnswer(Dialogs::Answer::Yes);
    window->cmdStart_Click();
    // The error is the second message recorded; its icon, title, text and buttons are compared as
    // a whole.
    ASSERT_EQ(dialogs.messages().size(), 2u);
    EXPECT_EQ(dialogs.messages()[1],
              (FakeDialogs::Message{Dialogs::Icon::Error, QStringLiteral("Fehler"), failure, Dialogs::Buttons::Ok}));
    EXPECT_EQ(mainWindow.calls.back(), QStringLiteral("progress hidden"));
    EXPECT_TRUE(window->isEnabled());
    EXPECT_TRUE(window->isVisible());
}

TEST_F(FrmPassbildTest, no_prints_nothing_and_closing_gives_the_main_window_back)
{
    open({});
    // With No, nothing reaches the printer and the main window gets no calls, not even a progress
    // window.
    dialogs.queueAnswer(Dialogs::Answer::No);
    window->cmdStart_Click();
    EXPECT_TRUE(printer.calls().empty());
    EXPECT_TRUE(mainWindow.calls.isEmpty());

    // Closing enables and then shows the main window, in that order, and empties preview slot 0.
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(mainWindow.calls, (QStringList{"enable", "show"}));
    EXPECT_TRUE(window->imgVorschau(0)->picture().isNull());
}

} // namespace
