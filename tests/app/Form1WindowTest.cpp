// SPDX-License-Identifier: GPL-2.0-or-later
// The main window as a user meets it: maximising, closing, keys, and the question before a
// format change takes a picture off the page.

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <optional>

#include "Form1Fixture.h"
#include "app/Form2.h"
#include "app/Form5.h"
#include "core/layout/PrintFormat.h"
#include "core/settings/SettingsRecord.h"
#include "core/units/WindowCodes.h"
#include "layout/PagePreview.h"
#include "modes/frmGanzeSeite.h"
#include "modes/frmPassbild.h"
#include "platform/base/FileSystemNames.h"
#include "platform/base/ProgramVersion.h"
#include "platform/scanning/SaneStatusText.h"
#include "sources/Form6.h"

using namespace PrintFormat;

namespace {

// Fixture for the main window; its helpers fill slots and move between them through the same
// buttons a user presses.
class MainWindow : public Form1Fixture {
protected:
    // Puts pictures in slots 1 to 4 with 9x13, 10x10, 7x10 and 10x13 in turn, moving forward
    // before every slot but the first, so the window ends on slot 4.
    void fillFourSlots()
    {
        const int formats[] = {k9x13, k10x10, k7x10, k10x13};
        for (int k = 1; k <= 4; ++k) {
            if (k > 1)
                goForward();
            putPicture(k, QStringLiteral("/bilder/bild%1.jpg").arg(k));
            chooseFormat(formats[k - 1]);
        }
        window->Timer1_Timer();
    }
    // Moves only backwards, one Command5 click per slot; a target at or above the current slot
    // leaves it where it is.
    void goToSlot(int k)
    {
        while (window->aktuellesbild > k)
            c().Command5->click();
    }
    // A key press reaches the focused widget only while its window is active, so the window is
    // made active both for the application and through the window system.
    void activate(QWidget& widget)
    {
        QApplication::setActiveWindow(&widget);
        widget.activateWindow();
    }
    // Reads back what the last close wrote; only the fixed record part is returned.
    SettingsRecord storedRecord()
    {
        QFile file(settingsFile());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return SettingsCodec::read(file).record;
    }
};

TEST_F(MainWindow, maximising_lays_the_window_out_anew_and_restoring_brings_the_normal_size_back)
{
    // The normal geometry and the preview width are noted before maximising, so they can be
    // compared after restoring.
    const QRect normal = window->geometry();
    const double normalPreviewWidth = window->picture1Twips().width;

    window->showMaximized();
    // The window manager applies maximising later, so the test waits up to two seconds for the
    // width to grow.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->geometry().width() > normal.width(); }, 2000));
    EXPECT_GT(window->picture1Twips().width, normalPreviewWidth * 1.2) << "the page preview grows";
    // While maximised, the window still keeps its normal size in twips, and converting that back
    // gives the pixel size it had.
    EXPECT_EQ(window->normalWindowTwips().toPixels().size(), normal.size());

    window->showNormal();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->geometry().size() == normal.size(); }, 2000));
    EXPECT_DOUBLE_EQ(window->picture1Twips().width, normalPreviewWidth);
}

TEST_F(MainWindow, closing_a_maximised_or_minimised_window_stores_its_normal_place)
{
    // One round maximised and one minimised; each round closes the window and reopens it for the
    // next.
    for (const bool maximise : {true, false}) {
        SCOPED_TRACE(maximise ? "maximised" : "minimised");
        const QRect normal = window->geometry();
        if (maximise)
            window->showMaximized();
        else
            window->showMinimized();
        // A short wait lets the state change be applied before closing.
        QTest::qWait(50);
        ASSERT_TRUE(window->close());
        const SettingsRecord record = storedRecord();
        // A tolerance of 15 twips is one pixel at 96 dots per inch (1440 twips per inch), allowing
        // for rounding.
        EXPECT_NEAR(record.width, TwipsRect::fromPixels(normal).width, 15);
        EXPECT_NEAR(record.height, TwipsRect::fromPixels(normal).height, 15);
        EXPECT_NEAR(record.left, TwipsRect::fromPixels(normal).left, 15);
        open();
    }
}

TEST_F(MainWindow, a_close_request_while_another_window_works_is_refused)
{
    c().Command1->click(); // the open dialog takes over; the main window is disabled
    ASSERT_FALSE(window->isEnabled());
    // The settings file is removed first, so its presence later shows that a close wrote it.
    QFile::remove(settingsFile());

    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(QFile::exists(settingsFile())) << "no settings from a window in the middle of its work";

    // Unloading the open dialog enables the main window again, after which close goes through and
    // writes the settings.
    window->form6().unload();
    ASSERT_TRUE(window->isEnabled());
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(QFile::exists(settingsFile()));
}

// A name that is not UTF-8 reads in the question as it reads in the source field.
TEST_F(MainWindow, the_format_question_names_the_picture_as_the_source_field_shows_it)
{
    fillFourSlots();
    // fillFourSlots ended on slot 4, where the name with non-UTF-8 bytes is put.
    ASSERT_EQ(window->aktuellesbild, 4);
    putPicture(4,
               FileSystemNames::decode(QByteArray("/bilder/Gr\xf6\xdf"
                                                  "e.jpg")));
    const QString shown = c().Text1->text();
    // The source field shows the decoded name; the question below must quote it exactly as shown.
    ASSERT_EQ(shown, QStringLiteral("/bilder/Größe.jpg"));
    // From slot 1 a 13x18 format leaves no room for picture 4, which brings up the question.
    goToSlot(1);

    // No keeps the page unchanged; only the wording of the question is checked here.
    dialogs.queueAnswer(Dialogs::Answer::No);
    chooseFormat(k13x18);

    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_TRUE(dialogs.messages()[0].text.contains(QStringLiteral("Bild Nr. 4: ") + shown))
        << dialogs.messages()[0].text.toStdString();
}

TEST_F(MainWindow, a_format_that_drops_a_picture_asks_first_and_no_keeps_everything)
{
    fillFourSlots();
    goToSlot(1);

    dialogs.queueAnswer(Dialogs::Answer::No);
    // 13x18 chosen for slot 1 drops only picture 4, so the question names it and not picture 3.
    chooseFormat(k13x18);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    const FakeDialogs::Message& question = dialogs.messages()[0];
    EXPECT_EQ(question.icon, Dialogs::Icon::Question);
    EXPECT_EQ(question.buttons, Dialogs::Buttons::YesNo);
    EXPECT_EQ(question.title, QStringLiteral("Bildformat ändern"));
    EXPECT_TRUE(question.text.contains(QStringLiteral("Bild Nr. 4: /bilder/bild4.jpg"))) << question.text.toStdString();
    EXPECT_FALSE(question.text.contains(QStringLiteral("Bild Nr. 3")));

    // With No, the option and slot 1's format stay at 9x13, and picture 4 is still there after the
    // timer handler runs.
    EXPECT_TRUE(option(k9x13).isChecked());
    EXPECT_FALSE(option(k13x18).isChecked());
    EXPECT_EQ(window->slots[1].chosenFormat(), k9x13);
    window->Timer1_Timer();
    EXPECT_EQ(window->slots[4].source, QStringLiteral("/bilder/bild4.jpg"));

    // The same choice again, answered Yes, applies 13x18 and empties slot 4.
    dialogs.queueAnswer(Dialogs::Answer::Yes);
    chooseFormat(k13x18);
    window->Timer1_Timer();
    EXPECT_EQ(window->slots[1].chosenFormat(), k13x18);
    EXPECT_TRUE(window->slots[4].source.isEmpty()) << "the dropped picture leaves the page";
    // No answer left over proves the question was asked both times.
    EXPECT_EQ(dialogs.unusedAnswers(), 0u);
}

TEST_F(MainWindow, a_format_that_fits_asks_nothing)
{
    fillFourSlots();
    goToSlot(2);
    // 9x9 in slot 2 drops nothing, so no question comes and the format is set at once.
    chooseFormat(k9x9);
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(window->slots[2].chosenFormat(), k9x9);
}

// Keys reach the window also while the read-only source field has the focus.
TEST_F(MainWindow, shortcut_keys_work_with_the_focus_in_the_source_field)
{
    // Each row holds a label, the key, its modifiers and a check that is polled until the effect
    // shows; Ctrl+Q comes last because the window is hidden afterwards.
    const struct {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::function<bool()> happened;
    } keys[] = {
        {"Ctrl+O opens the open dialog", Qt::Key_O, Qt::ControlModifier,
         [&] { return window->form6().isVisible() && !window->isEnabled(); }},
        {"Ctrl+V pastes the clipboard's picture", Qt::Key_V, Qt::ControlModifier,
         [&] { return window->slots[1].source == Form6::kClipboardMarker; }},
        {"F1 opens the help", Qt::Key_F1, Qt::NoModifier,
         [&] {
             return !dialogs.messages().empty() && dialogs.messages().back().text.contains(QStringLiteral("Hilfe"));
         }},
        {"Ctrl+Q ends the program", Qt::Key_Q, Qt::ControlModifier, [&] { return !window->isVisible(); }},
    };
    for (const auto& k : keys) {
        SCOPED_TRACE(k.what);
        // The clipboard is refilled before every key, so the Ctrl+V row has a picture to paste.
        clipboard.put(numberedPicture(7));
        activate(*window);
        // Focus goes to the read-only source field before every key, since that is the case under
        // test.
        c().Text1->setFocus();
        QTest::keyClick(c().Text1, k.key, k.modifiers);
        EXPECT_TRUE(QTest::qWaitFor(k.happened, 2000));
        // The open dialog from Ctrl+O disables the main window, so it is unloaded before the next
        // key.
        if (window->form6().isVisible())
            window->form6().unload();
    }
}

// The menu items that need a picture, pressed as keys with the focus in the source field.
TEST_F(MainWindow, ctrl_k_s_f_and_p_reach_their_menu_items_as_key_presses)
{
    // A picture is put in first, since these menu items need one.
    putPicture(7, QStringLiteral("/bilder/pass.jpg"));
    const struct {
        const char* what;
        Qt::Key key;
        std::function<bool()> happened;
        std::function<void()> undo;
    } keys[] = {
        {"Ctrl+K scans after asking", Qt::Key_K, [&] { return scanner.isScanning(); },
         [&] { scanner.fail(cancelledScanReason()); }},
        {"Ctrl+S asks for a file name", Qt::Key_S, [&] { return !dialogs.saveRequests().empty(); }, [] {}},
        {"Ctrl+F opens the whole-page window", Qt::Key_F,
         [&] { return window->ganzeSeite() && window->ganzeSeite()->isVisible(); },
         [&] { window->ganzeSeite()->close(); }},
        {"Ctrl+P opens the passport window", Qt::Key_P,
         [&] { return window->passbild() && window->passbild()->isVisible(); }, [&] { window->passbild()->close(); }},
    };
    // The answers are queued once and used in row order: the replace question belongs to Ctrl+K,
    // and the cancelled file name to Ctrl+S.
    dialogs.queueAnswer(Dialogs::Answer::Yes); // "Bild einlesen": replace the picture
    dialogs.queueSaveFileName(std::nullopt);   // "Speichern unter": cancelled
    for (const auto& k : keys) {
        SCOPED_TRACE(k.what);
        activate(*window);
        c().Text1->setFocus();
        QTest::keyClick(c().Text1, k.key, Qt::ControlModifier);
        EXPECT_TRUE(QTest::qWaitFor(k.happened, 2000));
        // Each row undoes its effect by cancelling the scan or closing the window it opened, so
        // the main window is enabled again for the next key.
        k.undo();
        EXPECT_TRUE(window->isEnabled());
    }
    // No answer left over proves both queued answers were asked for.
    EXPECT_EQ(dialogs.unusedAnswers(), 0u);
}

TEST_F(MainWindow, the_clipboard_is_read_under_the_hourglass)
{
    // A clipboard that notes which pointer was shown while its picture was read.
    class WatchedClipboard : public FakeClipboard {
    public:
        // Notes the override cursor at the moment the picture is read, or the arrow when no
        // override is set.
        Picture picture() const override
        {
            const QCursor* cursor = QGuiApplication::overrideCursor();
            shapeWhileReading = cursor ? cursor->shape() : Qt::ArrowCursor;
            return FakeClipboard::picture();
        }
        // Mutable because picture() is const.
        mutable Qt::CursorShape shapeWhileReading = Qt::ArrowCursor;
    };
    WatchedClipboard watched;
    watched.put(numberedPicture(3));
    // A new window is built so that it reads from the watched clipboard instead of the fixture's.
    window = std::make_unique<Form1>(
        Form1::Services{folders, dialogs, printerSurface, watched, scanner, folder(), nullptr});
    window->show();

    window->Command2_Click();
    // The wait cursor must be up during the read, and the override must be removed again
    // afterwards.
    EXPECT_EQ(watched.shapeWhileReading, Qt::WaitCursor);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the arrow is back afterwards";
    EXPECT_EQ(window->slots[1].source, Form6::kClipboardMarker);
}

// The preview lets clicks through before each picture it draws; a zero timer notes the pointer
// there. An empty page is drawn without letting anything through and leaves the pointer alone:
// a start does not load the pointer theme for it.
TEST_F(MainWindow, the_preview_shows_the_hourglass_only_while_it_draws_pictures)
{
    const struct {
        const char* what;
        bool withPicture;
        // nullopt stands for the case where the zero timer never got to run during drawing.
        std::optional<Qt::CursorShape> whileDrawing;
        bool pointerTouched;
    } cases[] = {
        {"an empty page", false, std::nullopt, false},
        {"a page with a picture", true, Qt::WaitCursor, true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        if (k.withPicture)
            fillWithFormat(k9x13);
        std::optional<Qt::CursorShape> seen;
        // A zero timer fires only when events are processed, so it records the pointer only if
        // drawing lets events through.
        QTimer::singleShot(0, window.get(), [&] { seen = window->cursor().shape(); });
        window->Command3_Click();
        EXPECT_EQ(seen, k.whileDrawing);
        // WA_SetCursor shows whether the window's cursor was ever set; an empty page must leave it
        // unset.
        EXPECT_EQ(window->testAttribute(Qt::WA_SetCursor), k.pointerTouched);
        EXPECT_EQ(window->cursor().shape(), Qt::ArrowCursor) << "the arrow afterwards";
        QCoreApplication::processEvents();
    }
}

// The message and about windows answer Enter and Escape as their one button does.
TEST_F(MainWindow, small_windows_close_on_enter_and_escape_with_the_focus_on_ok)
{
    // Return, keypad Enter and Escape are each tried on both windows.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        SCOPED_TRACE(key);
        window->über_Click();
        Form5& about = window->form5();
        activate(about);
        EXPECT_TRUE(about.Command1()->hasFocus());
        // The key goes to the text field, not to the focused button, and must still close the
        // window.
        QTest::keyClick(about.Text1(), key);
        EXPECT_FALSE(about.isVisible());
        EXPECT_TRUE(window->isEnabled());

        // The message window is shown the way the program shows it, with the message set and the
        // main window disabled first, so closing it must enable the main window again.
        window->page().setMessage(MessageCode::NoClipboardPicture);
        window->setEnabled(false);
        Form2& message = window->form2();
        message.show();
        activate(message);
        EXPECT_TRUE(message.Command1()->hasFocus());
        QTest::keyClick(message.Text1(), key);
        EXPECT_FALSE(message.isVisible());
        EXPECT_TRUE(window->isEnabled());
    }
}

TEST_F(MainWindow, the_about_notice_names_the_licence_and_where_to_report_without_placeholders)
{
    const QString notice = Form5::notice();
    // The notice begins with the version line built from the version macro.
    EXPECT_TRUE(notice.startsWith(QStringLiteral("Kaleoform V" KALEOFORM_VERSION "\n")));
    for (const char* part : {"Haftungsausschluss", "Lizenz", "Probleme melden"})
        EXPECT_TRUE(notice.contains(QLatin1String(part))) << part;
    // An em dash in the text counts as a placeholder left in.
    EXPECT_FALSE(notice.contains(QStringLiteral("—")));
}

} // namespace
