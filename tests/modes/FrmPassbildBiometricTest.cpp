// SPDX-License-Identifier: GPL-2.0-or-later
// The biometric sheet of the passport window: the choice, placing the face, and the print.
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSlider>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include "ModeGeometryExpect.h"
#include "ModeWindowFixture.h"
#include "core/layout/CropToFill.h"
#include "core/modes/BiometricSheet.h"
#include "modes/BiometricPhotoView.h"
#include "modes/BiometricSheetView.h"
#include "modes/StretchedImage.h"
#include "modes/frmPassbild.h"
#include "platform/widgets/CheckBox.h"
#include "print/BiometricPrintJob.h"

namespace {

using Kind = RecordingPrinterSurface::Call::Kind;

// The fixture's picture is 300 × 600: a 35 : 45 photo shows all of its width and this share of
// its height at zoom 1.
constexpr double kHeightShare = 0.5 / (35.0 / 45.0);

class FrmPassbildBiometricTest : public ModeWindowFixture<frmPassbild> {
protected:
    // Opens with default options, switches to the biometric sheet and checks the window reports
    // it.
    void chooseBiometric()
    {
        open({});
        window->optBiometrisch()->click();
        ASSERT_TRUE(window->biometric());
    }

    // Sends press, move and release in the view's own coordinates with the left button. The
    // release carries no held buttons, which ends the drag.
    void dragPhoto(QPoint from, QPoint to)
    {
        QWidget* view = window->picBiometrisch();
        const auto send = [view](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
            QMouseEvent event(type, QPointF(at), view->mapToGlobal(QPointF(at)), Qt::LeftButton, buttons,
                              Qt::NoModifier);
            QApplication::sendEvent(view, &event);
        };
        send(QEvent::MouseButtonPress, from, Qt::LeftButton);
        send(QEvent::MouseMove, to, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to, Qt::NoButton);
    }

    void turnWheel(int notches)
    {
        QWidget* view = window->picBiometrisch();
        const QPointF centre = QRectF(view->rect()).center();
        // Each notch is 120 units of vertical angle delta.
        QWheelEvent event(centre, view->mapToGlobal(centre), QPoint(), QPoint(0, notches * 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view, &event);
    }

    void printAnsweringYes()
    {
        dialogs.queueAnswer(Dialogs::Answer::Yes);
        window->cmdStart_Click();
    }
};

// 30 photos match the 5 × 6 grid of an A4 sheet.
TEST_F(FrmPassbildBiometricTest, the_sheet_of_3_3_by_4_4_cm_is_chosen_until_the_user_chooses_the_biometric_one)
{
    open({.keepAspect = 1, .cutMarks = 0, .rotate = 0});
    EXPECT_TRUE(window->optPassbildbogen()->isChecked());
    EXPECT_EQ(window->optPassbildbogen()->text(), QStringLiteral("Passbildbogen 3,3 × 4,4 cm"));
    EXPECT_EQ(window->optBiometrisch()->text(), QStringLiteral("Biometrisch 3,5 × 4,5 cm"));
    EXPECT_FALSE(window->picBiometrisch()->isVisible());
    EXPECT_FALSE(window->picBogenBiometrisch()->isVisible());
    EXPECT_FALSE(window->sldZoom()->isVisible());
    EXPECT_TRUE(window->chkVerhältnis()->isVisible());
    EXPECT_EQ(window->Label1()->text(), QStringLiteral("Hinweis: Eine Seite wird komplett mit Passbildern bedruckt."));

    window->optBiometrisch()->click();
    EXPECT_FALSE(window->optPassbildbogen()->isChecked());
    EXPECT_TRUE(window->picBiometrisch()->isVisible());
    EXPECT_TRUE(window->picBogenBiometrisch()->isVisible());
    EXPECT_EQ(window->picBogenBiometrisch()->geometry(), window->picSeite()->contentsRect()) << "covers the sheet";
    EXPECT_EQ(window->picBogenBiometrisch()->photoCount(), 30);
    EXPECT_FALSE(window->picPassbildGroß()->isVisible());
    EXPECT_TRUE(window->sldZoom()->isVisible());
    EXPECT_FALSE(window->chkVerhältnis()->isVisible()) << "a biometric photo is never distorted nor bordered";
    EXPECT_TRUE(window->Label1()->text().contains(QStringLiteral("32–36\u00a0mm")));
    EXPECT_TRUE(window->Label1()->text().contains(QStringLiteral("Hintergrund")));
    // The enlarged photo has the shape of the printed one.
    const QRect photo = window->picBiometrisch()->geometry();
    // The ratio is compared with a 0.01 tolerance because the widget's size is in whole pixels.
    EXPECT_NEAR(double(photo.width()) / photo.height(), 35.0 / 45.0, 0.01);

    window->optPassbildbogen()->click();
    EXPECT_FALSE(window->picBiometrisch()->isVisible());
    EXPECT_TRUE(window->picPassbildGroß()->isVisible());
    EXPECT_TRUE(window->chkVerhältnis()->isVisible());
    EXPECT_TRUE(window->imgVorschau(29)->isVisible());
}

TEST_F(FrmPassbildBiometricTest, dragging_and_zooming_choose_the_part_both_previews_show)
{
    chooseBiometric();
    // The 300 × 600 picture at zoom 1 gives a part of full width and kHeightShare ≈ 0.643 of the
    // height, centred.
    expectRect("at first", window->biometricPart(), {0, (1 - kHeightShare) / 2, 1, kHeightShare}, 1e-9);

    // Two notches give zoom 1.21. The slider shows zoom × 100, and setting it to 200 gives zoom 2.
    turnWheel(2);
    EXPECT_NEAR(window->placement().zoom, 1.21, 1e-9);
    EXPECT_EQ(window->sldZoom()->value(), 121);
    window->sldZoom()->setValue(200);
    EXPECT_DOUBLE_EQ(window->placement().zoom, 2);

    // The picture follows the pointer: dragged right and down by a quarter of the photo, the
    // part moves up and left by a quarter of itself.
    const QSize size = window->picBiometrisch()->size();
    // At zoom 2 the part is 0.5 wide, so dragging a quarter of the view to the right moves the
    // centre left by 0.5 × 0.25, to 0.375. Down the view the shift is kHeightShare / 2 × 0.25. The
    // expected values repeat the drag's integer division of the size.
    dragPhoto(QPoint(10, 10), QPoint(10 + size.width() / 4, 10 + size.height() / 4));
    const QRectF part = window->biometricPart();
    EXPECT_NEAR(part.center().x(), 0.5 - 0.5 * (size.width() / 4) / double(size.width()), 1e-9);
    EXPECT_NEAR(part.center().y(), 0.5 - kHeightShare / 2 * (size.height() / 4) / double(size.height()), 1e-9);
    EXPECT_EQ(window->picBiometrisch()->part(), part);

    // Kept through other choices while the window is open.
    window->optPassbildbogen()->click();
    window->optBiometrisch()->click();
    EXPECT_EQ(window->biometricPart(), part);
    EXPECT_EQ(window->sldZoom()->value(), 200);

    // Zooming far out stops at zoom 1.
    turnWheel(-40);
    EXPECT_DOUBLE_EQ(window->placement().zoom, 1) << "never less than the whole height";
}

TEST_F(FrmPassbildBiometricTest, prints_the_chosen_part_once_into_every_photo_with_grey_cut_lines)
{
    chooseBiometric();
    // Sets zoom and position directly, without mouse events, before printing.
    window->zoomBiometricPhoto(2);
    window->moveBiometricPhoto({0.2, 0});
    const QRectF part = window->biometricPart();
    printAnsweringYes();

    // The recording printer reaches its whole sheet of whole twips.
    const auto grid = BiometricSheet::grid(printer.printableArea());
    const auto photos = pictures();
    ASSERT_EQ(photos.size(), 30u);
    // Every photo must be the chosen part cut from the loaded image, and all 30 must share one
    // image object.
    const QImage expected = CropToFill::cut(mainWindow.loaded.image, part);
    EXPECT_EQ(photos[0].image.size(), expected.size());
    EXPECT_EQ(photos[0].image, expected) << "the part shown, not the whole picture";
    for (std::size_t k = 0; k < photos.size(); ++k) {
        const std::string name = "photo " + std::to_string(k);
        EXPECT_EQ(photos[k].image.cacheKey(), photos[0].image.cacheKey()) << name << ": one picture object";
        expectRect(name.c_str(), photos[k].rect, grid.photos[k], 0.01);
    }
    const auto lines = printer.calls(Kind::DrawLine);
    // Nine lines are the 4 column and 5 row cut lines of the 5 × 6 grid, all in the print job's
    // cut-line colour.
    ASSERT_EQ(lines.size(), 9u) << "cut lines only: the guide is never printed";
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const QLineF& line = lines[k].line;
        expectRect("cut line", QRectF(line.p1(), line.p2()), QRectF(grid.cutLines[k].p1(), grid.cutLines[k].p2()));
        EXPECT_EQ(lines[k].colour, BiometricPrintJob::kCutLineColour);
    }
    // The sheet prints portrait. Progress opens at 0 of 30 and is hidden at the end.
    EXPECT_EQ(printer.calls().front().value, PrinterSurface::Portrait);
    EXPECT_EQ(printer.calls().back().kind, Kind::EndDocument);
    EXPECT_EQ(mainWindow.calls.front(), QStringLiteral("progress 0/30"));
    EXPECT_EQ(mainWindow.calls.back(), QStringLiteral("progress hidden"));
    EXPECT_TRUE(window->isEnabled());
}

TEST_F(FrmPassbildBiometricTest, the_turned_copy_gives_the_part_when_rotate_is_checked)
{
    chooseBiometric();
    window->chkDrehen()->setValue(1);
    // The turned copy 600 × 300 is wider than the photo: all of its height shows.
    expectRect("turned", window->biometricPart(), {0.5 - 35.0 / 45.0 / 4, 0, 35.0 / 45.0 / 2, 1}, 1e-9);
    printAnsweringYes();
    const auto photos = pictures();
    ASSERT_FALSE(photos.empty());
    EXPECT_EQ(photos[0].image, CropToFill::cut(mainWindow.turned.image, window->biometricPart()));
}

TEST_F(FrmPassbildBiometricTest, a_printer_with_wide_margins_gets_fewer_photos_inside_what_it_reaches)
{
    // A bottom margin of 15 mm leaves 277 mm of height, which holds only 5 rows, so 25 photos.
    printer.setUprightMargins(QMarginsF(mm(5), mm(5), mm(5), mm(15)));
    chooseBiometric();
    printAnsweringYes();
    const auto photos = pictures();
    ASSERT_EQ(photos.size(), 25u);
    // Drawn from the printable area's corner: 27 mm down the sheet is 22 mm down from it.
    expectRect("photo 0", photos[0].rect, {mm(13.5 - 5), mm(27 - 5), mm(35), mm(45)}, 1);
    EXPECT_EQ(mainWindow.calls.front(), QStringLiteral("progress 0/25"));
}

TEST_F(FrmPassbildBiometricTest, a_printer_too_small_for_one_photo_is_told_in_german_and_prints_nothing)
{
    // Margins of 90 mm at the sides leave 30 mm of width, less than one 35 mm photo. The error box
    // follows the question, no progress is shown, and the window stays enabled.
    printer.setUprightMargins(QMarginsF(mm(90), mm(5), mm(90), mm(5)));
    chooseBiometric();
    printAnsweringYes();
    EXPECT_TRUE(pictures().empty());
    EXPECT_TRUE(mainWindow.calls.isEmpty()) << "no progress window";
    ASSERT_EQ(dialogs.messages().size(), 2u);
    EXPECT_EQ(dialogs.messages()[1].title, QStringLiteral("Fehler"));
    EXPECT_TRUE(dialogs.messages()[1].text.contains(QStringLiteral("passt kein biometrisches Passbild")));
    EXPECT_TRUE(window->isEnabled());
}

} // namespace
