// SPDX-License-Identifier: GPL-2.0-or-later
#include <QAction>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <functional>

#include <gtest/gtest.h>

#include "Form1Fixture.h"
#include "app/Form2.h"
#include "app/Form4.h"
#include "app/Form5.h"
#include "modes/StretchedImage.h"
#include "modes/frmGanzeSeite.h"
#include "modes/frmPassbild.h"
#include "platform/pictures/PictureFile.h"

namespace {

using Kind = RecordingPrinterSurface::Call::Kind;

// The main window with picture 7 in slot 1 and its three options on.
class Form1PrintModesTest : public Form1Fixture {
protected:
    // setValue(1) turns each option on directly, so slot 1 has keep aspect, cut marks and turn
    // before every test.
    void SetUp() override
    {
        Form1Fixture::SetUp();
        putPicture(7, QStringLiteral("/bilder/pass.jpg"));
        c().Check1->setValue(1);
        c().Check2->setValue(1);
        c().Check3->setValue(1);
    }
};

// The preview shares its cacheKey with ImageList2's first entry, so it shows that same turned
// image data. Cancelling brings back the main window, and nothing chosen in the page window is
// written back to slot 1.
TEST_F(Form1PrintModesTest, whole_page_item_opens_the_window_with_the_slot_options_and_closing_returns)
{
    ASSERT_TRUE(c().ganzseitendruck->isEnabled());
    EXPECT_EQ(c().ganzseitendruck->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));
    c().ganzseitendruck->trigger();

    frmGanzeSeite* page = window->ganzeSeite();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isVisible());
    EXPECT_TRUE(page->isEnabled());
    EXPECT_FALSE(window->isEnabled());
    EXPECT_EQ(page->chkDrehen()->value(), 1);
    EXPECT_EQ(page->chkVerhältnis()->value(), 1);
    EXPECT_EQ(page->chkSchneidmarken()->value(), 1);
    EXPECT_EQ(page->imgVorschau()->picture().cacheKey(), window->ImageList2.item(1).image.cacheKey());

    page->cmdAbbruch()->click();
    EXPECT_FALSE(page->isVisible());
    EXPECT_TRUE(window->isEnabled());
    // Nothing chosen there flows back into the slot.
    EXPECT_EQ(window->slots[1].rotate, 1);
}

TEST_F(Form1PrintModesTest, passport_sheet_prints_with_the_progress_window_at_33_percent_after_photo_10)
{
    EXPECT_EQ(c().passbilddruck->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    c().passbilddruck->trigger();
    frmPassbild* sheet = window->passbild();
    ASSERT_NE(sheet, nullptr);
    EXPECT_FALSE(window->isEnabled());
    // The passport sheet holds 30 photos, each recorded as one DrawPicture call.
    EXPECT_EQ(sheet->photoCount(), 30);

    QString percentAfterTen;
    QString heading;
    bool progressShown = false;
    int photos = 0;
    // The handler runs for every recorded call while printing. It samples the progress window, so
    // the checks see its state during the job and not just after it.
    printerSurface.setCallHandler([&](const RecordingPrinterSurface::Call& call) {
        if (call.kind != Kind::DrawPicture)
            return;
        Form4& progress = window->form4();
        progressShown = progress.isVisible();
        heading = progress.Label1()->text();
        // The line is updated after each photo is drawn, so photo 11 sees the one after photo 10.
        if (++photos == 11)
            percentAfterTen = progress.lblProzent()->text();
    });
    // The Yes answers the start question that cmdStart asks before printing.
    dialogs.queueAnswer(Dialogs::Answer::Yes);
    sheet->cmdStart()->click();

    EXPECT_EQ(photos, 30);
    EXPECT_TRUE(progressShown);
    EXPECT_EQ(window->Status, 3);
    EXPECT_EQ(heading, QStringLiteral("Passbiler werden generiert, bitte warten..."));
    // After 10 of 30 photos the line reads 33 %, since 10 / 30 is 33.3 %; it ends at 100 % and the
    // window is hidden again.
    EXPECT_EQ(percentAfterTen, QStringLiteral(" 33 % abgeschlossen"));
    EXPECT_EQ(window->form4().lblProzent()->text(), QStringLiteral(" 100 % abgeschlossen"));
    EXPECT_FALSE(window->form4().isVisible());
    EXPECT_TRUE(sheet->isEnabled());
    EXPECT_FALSE(window->isEnabled()) << "the passport window is still open";

    sheet->close();
    EXPECT_TRUE(window->isEnabled());
}

// Both windows stay above the greyed main window (a window manager would otherwise let a
// message box's closing bring the main window in front of them) and close on Escape.
TEST_F(Form1PrintModesTest, mode_windows_stay_above_the_main_window_and_close_on_escape)
{
    // Each window is fetched through its getter only after its menu item has been triggered, since
    // the getter is checked for a non-null window at that point.
    const std::vector<std::pair<QAction*, std::function<ModeWindow*()>>> items = {
        {c().ganzseitendruck, [this] { return window->ganzeSeite(); }},
        {c().passbilddruck, [this] { return window->passbild(); }},
    };
    for (const auto& [item, modeWindow] : items) {
        SCOPED_TRACE(item->objectName().toStdString());
        item->trigger();
        ModeWindow* opened = modeWindow();
        ASSERT_NE(opened, nullptr);
        ASSERT_TRUE(opened->isVisible());
        ASSERT_NE(opened->windowHandle(), nullptr);
        EXPECT_EQ(opened->windowHandle()->transientParent(), window->windowHandle());
        // Only a dialog's transient parent reaches the window manager (WM_TRANSIENT_FOR).
        EXPECT_EQ(opened->windowType(), Qt::Dialog);
        EXPECT_TRUE(opened->windowFlags() & Qt::WindowMaximizeButtonHint);
        ASSERT_FALSE(window->isEnabled());

        // The key reaches the control that has the focus first, as a user's key press does.
        opened->cmdStart()->setFocus();
        // Escape closes the window without starting a job, which the empty call list confirms.
        QTest::keyClick(opened->cmdStart(), Qt::Key_Escape);

        EXPECT_FALSE(opened->isVisible());
        EXPECT_TRUE(window->isEnabled());
        EXPECT_TRUE(printerSurface.calls().empty()) << "Escape prints nothing";
    }
}

TEST_F(Form1PrintModesTest, small_windows_stay_above_the_main_window)
{
    // Each small window is shown just long enough to get a window handle, because the transient
    // parent is read from that handle.
    const std::vector<std::pair<const char*, QWidget*>> windows = {{"Form2", static_cast<QWidget*>(&window->form2())},
                                                                   {"Form4", static_cast<QWidget*>(&window->form4())},
                                                                   {"Form5", static_cast<QWidget*>(&window->form5())}};
    for (const auto& [name, small] : windows) {
        SCOPED_TRACE(name);
        small->show();
        ASSERT_NE(small->windowHandle(), nullptr);
        EXPECT_EQ(small->windowHandle()->transientParent(), window->windowHandle());
        small->hide();
    }
}

TEST_F(Form1PrintModesTest, save_as_writes_the_version_chosen_for_a_turned_slot)
{
    EXPECT_EQ(c().speichern_unter->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    const QString target = folder() + QStringLiteral("/gedreht.bmp");
    // The queued file name answers the save dialog, and Yes answers the question about the turned
    // version. The .bmp target makes an exact pixel comparison with ImageList2's copy possible.
    dialogs.queueSaveFileName(target);
    dialogs.queueAnswer(Dialogs::Answer::Yes);
    c().speichern_unter->trigger();

    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, QStringLiteral("Soll die gedrehte Version gespeichert werden?"));
    const PictureLoadResult saved = loadPicture(target);
    ASSERT_TRUE(saved.picture) << saved.error.toStdString();
    EXPECT_EQ(saved.picture->image, window->ImageList2.item(1).image);
}

} // namespace
