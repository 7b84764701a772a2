// SPDX-License-Identifier: GPL-2.0-or-later
// The message window, the progress window, the about window and the print question, each
// built without the main window.

#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>

#include <gtest/gtest.h>

#include "FakeDialogs.h"
#include "QtPrinting.h"
#include "app/Form2.h"
#include "app/Form4.h"
#include "app/Form5.h"
#include "app/Module1.h"
#include "core/layout/ComposedPage.h"
#include "core/units/WindowCodes.h"
#include "platform/base/ProgramVersion.h"

namespace {

// Tests the progress window, the message window, the about window and the print question in
// isolation. Each fixture owns a ComposedPage and a plain QWidget that stands where the main
// window would be. The windows read their state from the page: its progress status, its message
// code and its current slot. They hand back by enabling and showing that widget again. Each test
// shows a window, leaves it by the OK button and by closing, then checks the texts, the page's
// state afterwards and the widget's flags. kLoading and kPassport are the two captions the
// progress window's title line switches between.
const QString kLoading = QStringLiteral("Bild wird geladen, bitte warten...");
const QString kPassport = QStringLiteral("Passbiler werden generiert, bitte warten...");

// Each small window on its own: a page and a plain window in the main window's place.
class SmallWindows : public ::testing::Test {
protected:
    // Both members belong to the fixture and are handed by reference to each window, so they
    // outlive the windows built inside the test bodies.
    ComposedPage page;
    QWidget mainWindow;
};

} // namespace

TEST_F(SmallWindows, form4_title_line_follows_status_each_time_the_window_is_shown)
{
    Form4 form(page, mainWindow);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Fortschritt"));
    // Looking a child up by object name must find the same widget the accessor returns.
    ASSERT_EQ(form.findChild<QLabel*>(QStringLiteral("Label1")), form.Label1());
    ASSERT_EQ(form.findChild<QLabel*>(QStringLiteral("lblProzent")), form.lblProzent());
    ASSERT_EQ(form.findChild<QProgressBar*>(QStringLiteral("ProgressBar1")), form.ProgressBar1());

    // Any other Status leaves the line as the previous showing left it.
    const struct {
        int status;
        QString caption;
    } showings[] = {{2, kLoading}, {3, kPassport}, {0, kPassport}, {2, kLoading}, {7, kLoading}};
    for (const auto& showing : showings) {
        SCOPED_TRACE(showing.status);
        page.setProgress(showing.status);
        // The bar stands at 25 of 40 before each show, so a value of 0 afterwards shows that
        // showing resets it.
        form.ProgressBar1()->setMaximum(40);
        form.ProgressBar1()->setValue(25);
        form.show();
        EXPECT_EQ(form.Label1()->text(), showing.caption);
        EXPECT_EQ(form.ProgressBar1()->value(), 0);
        // Hiding lets the next show run the same update again.
        form.hide();
    }
}

TEST_F(SmallWindows, form4_shows_the_hourglass_and_cannot_be_closed_by_the_user)
{
    page.setProgress(ProgressTitle::LoadingPicture);
    Form4 form(page, mainWindow);
    form.show();
    EXPECT_EQ(form.cursor().shape(), Qt::WaitCursor);
    // close() returns false when the window refuses to close, so the window stays visible.
    EXPECT_FALSE(form.close());
    EXPECT_TRUE(form.isVisible());
    // The title bar carries no close button either.
    EXPECT_FALSE(form.windowFlags() & Qt::WindowCloseButtonHint);
}

TEST_F(SmallWindows, form2_shows_the_notice_of_the_message_code_and_ok_hands_back_to_the_main_window)
{
    const struct {
        int code;
        const char* text;
        int slotAfterOk; // "page full" goes back one slot from slot 3
    } rows[] = {
        {MessageCode::PageFull, "Der Platz der zu bedruckenden Seite reicht nicht mehr für ein weiteres Bild aus.", 2},
        {MessageCode::NoClipboardPicture, "Es befindet sich kein Bild in der Zwischenablage.", 3},
    };
    Form2 form(page, mainWindow);
    // Leaving by the OK button and leaving by closing the window must have the same effect,
    // checked for every row.
    for (const bool byClosing : {false, true}) {
        for (const auto& row : rows) {
            SCOPED_TRACE(row.text);
            // Each row starts from slot 3. PageFull moves back to slot 2 on leaving, and this loop
            // only steps forward, so the next row climbs from 2 back to 3; the clipboard row stays
            // at 3.
            while (page.currentSlot() < 3)
                page.moveTo(page.currentSlot() + 1);
            page.setMessage(row.code);
            // The main window is disabled while the notice is up, so enabling it again on leaving
            // can be seen.
            mainWindow.setEnabled(false);
            form.show();
            EXPECT_EQ(form.Text1()->toPlainText(), QString::fromUtf8(row.text));
            if (byClosing)
                form.close();
            else
                form.Command1()->click();
            EXPECT_FALSE(form.isVisible());
            EXPECT_TRUE(mainWindow.isEnabled());
            EXPECT_EQ(page.currentSlot(), row.slotAfterOk);
            // Leaving clears the page's message code to None.
            EXPECT_EQ(page.message(), MessageCode::None);
        }
    }
}

TEST_F(SmallWindows, form5_ok_or_closing_hides_the_window_and_hands_back_to_the_main_window)
{
    Form5 form(mainWindow);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Über Kaleoform"));
    auto* text = form.findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->isReadOnly());
    // The version macro is a string literal pasted between the two literals, so the first line is
    // the name, "V", the version and a newline.
    EXPECT_TRUE(text->toPlainText().startsWith(QStringLiteral("Kaleoform V" KALEOFORM_VERSION "\n")));
    ASSERT_NE(form.findChild<QLabel*>(QStringLiteral("Image1")), nullptr);
    EXPECT_FALSE(form.Image1()->pixmap().isNull());
    auto* ok = form.findChild<QPushButton*>(QStringLiteral("Command1"));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), QStringLiteral("OK"));

    for (const bool byClosing : {false, true}) {
        mainWindow.setEnabled(false);
        // The main window is hidden too, because leaving must show it again and not only enable
        // it.
        mainWindow.hide();
        form.show();
        if (byClosing)
            form.close();
        else
            ok->click();
        EXPECT_FALSE(form.isVisible());
        EXPECT_TRUE(mainWindow.isEnabled());
        EXPECT_TRUE(mainWindow.isVisible());
    }
}

TEST_F(SmallWindows, form5_names_the_licence_the_missing_warranty_and_where_the_full_text_is)
{
    Form5 form(mainWindow);
    form.show();
    const QString text = form.Text1()->toPlainText();
    const char* const parts[] = {
        "GNU General Public License, Version 2 oder (nach Ihrer Wahl) jeder späteren Version",
        "GPL-2.0-or-later",
        "freie Software",
        "OHNE JEDE GEWÄHRLEISTUNG",
        "COPYING",
        "/usr/share/common-licenses/GPL-2",
        "/usr/share/doc/kaleoform/copyright",
        "(Kaleoform V" KALEOFORM_VERSION ")",
    };
    // Each part is checked on its own, and the failure message names the part that is missing.
    for (const char* part : parts)
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part;
    // The text must not claim all rights reserved next to the free licence.
    EXPECT_FALSE(text.contains(QStringLiteral("alle Rechte vorbehalten")));
    // The window sends the reader to the system's copy of the licence: it must be there.
    EXPECT_TRUE(QFile::exists(QStringLiteral("/usr/share/common-licenses/GPL-2")));
    // The OK handler is called directly, so the window is closed when the test ends.
    form.Command1_Click();
}

TEST(Module1, ConfirmPrintStart_asks_once_and_returns_the_answer_unchanged)
{
    for (const Dialogs::Answer answer : {Dialogs::Answer::Yes, Dialogs::Answer::No}) {
        FakeDialogs dialogs;
        dialogs.queueAnswer(answer);
        // The dialog's answer must come back as the same enum value, not turned into a bool or
        // another answer.
        EXPECT_EQ(Module1::ConfirmPrintStart(dialogs), answer);
        const std::vector<FakeDialogs::Message> expected{{Dialogs::Icon::Question, QStringLiteral("Druck starten"),
                                                          QStringLiteral("Soll der Druck jetzt gestartet werden?"),
                                                          Dialogs::Buttons::YesNo}};
        // Exactly one message with this icon, title, text and Yes/No buttons; asking twice would
        // make the vector longer.
        EXPECT_EQ(dialogs.messages(), expected);
    }
    // The numeric values of Yes and No are fixed at 6 and 7, so reordering the enum fails here.
    EXPECT_EQ(int(Dialogs::Answer::Yes), 6);
    EXPECT_EQ(int(Dialogs::Answer::No), 7);
}
