// The progress window, the about window, the print question and the help launcher.

#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "FakeDialogs.h"
#include "Form1Fixture.h"
#include "Form4.h"
#include "Form5.h"
#include "HelpLauncher.h"
#include "Module1.h"
#include "QtPrinting.h"

namespace {

// Tests the progress window and the about window against a real main window from Form1Fixture,
// whose Status and enabled state the windows read and change. It also tests the print question and
// HelpLauncher. HelpLauncherTest replaces starting a process with a lambda that records the
// program and its arguments and says whether the start worked. Dialogs go to a FakeDialogs, so no
// viewer ever runs. The help path joins the program folder with a fixed file name. openHelp
// reports a missing file or a failed start in an error dialog and starts xdg-open on the file
// otherwise.
const QString kLoading = QStringLiteral("Bild wird geladen, bitte warten...");
const QString kPassport = QStringLiteral("Passbiler werden generiert, bitte warten...");

using SmallWindows = Form1Fixture;

} // namespace

TEST_F(SmallWindows, form4_title_line_follows_status_each_time_the_window_is_shown)
{
    // A reference into the window, so each assignment below changes the Status the form reads at
    // its next show.
    int& status = window->Status;
    status = 0;
    Form4 form(*window);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Fortschritt"));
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
        status = showing.status;
        form.ProgressBar1()->setMaximum(40);
        // 25 of 40 before the show, so a value of 0 after it proves the reset.
        form.ProgressBar1()->setValue(25);
        form.show();
        EXPECT_EQ(form.Label1()->text(), showing.caption);
        EXPECT_EQ(form.ProgressBar1()->value(), 0);
        form.hide();
    }
}

TEST_F(SmallWindows, form4_shows_the_hourglass_and_cannot_be_closed_by_the_user)
{
    window->Status = 2;
    Form4 form(*window);
    form.show();
    EXPECT_EQ(form.cursor().shape(), Qt::WaitCursor);
    // close() returns false because the window refuses, and it stays visible.
    EXPECT_FALSE(form.close());
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(form.windowFlags() & Qt::WindowCloseButtonHint);
}

TEST_F(SmallWindows, form5_ok_or_closing_hides_the_window_and_hands_back_to_the_main_window)
{
    Form5 form(*window);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Über Kaleoform"));
    auto* text = form.findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_TRUE(text->toPlainText().startsWith(QStringLiteral("Kaleoform V2.1.1")));
    ASSERT_NE(form.findChild<QLabel*>(QStringLiteral("Image1")), nullptr);
    EXPECT_FALSE(form.Image1()->pixmap().isNull());
    auto* ok = form.findChild<QPushButton*>(QStringLiteral("Command1"));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), QStringLiteral("OK"));

    for (const bool byClosing : {false, true}) {
        // The window is disabled before each show, so leaving by OK or by closing has to enable it
        // again.
        window->setEnabled(false);
        form.show();
        if (byClosing)
            form.close();
        else
            ok->click();
        EXPECT_FALSE(form.isVisible());
        EXPECT_TRUE(window->isEnabled());
    }
}

TEST(Module1, ConfirmPrintStart_asks_once_and_returns_the_answer_unchanged)
{
    for (const Dialogs::Answer answer : {Dialogs::Answer::Yes, Dialogs::Answer::No}) {
        FakeDialogs dialogs;
        dialogs.queueAnswer(answer);
        EXPECT_EQ(Module1::ConfirmPrintStart(dialogs), answer);
        const std::vector<FakeDialogs::Message> expected{
            {Dialogs::Icon::Question, QStringLiteral("Druck starten"),
             QStringLiteral("Soll der Druck jetzt gestartet werden?"), Dialogs::Buttons::YesNo}};
        EXPECT_EQ(dialogs.messages(), expected);
    }
    // The numeric values of the two answers are fixed as well.
    EXPECT_EQ(int(Dialogs::Answer::Yes), 6);
    EXPECT_EQ(int(Dialogs::Answer::No), 7);
}

TEST(HelpLauncher, help_file_path_joins_the_folder_with_one_slash)
{
    // A folder with no trailing slash, one with a trailing slash, and the root: each must give
    // exactly one slash before the file name.
    const struct {
        QString folder;
        QString path;
    } cases[] = {
        {QStringLiteral("/opt/kaleoform"), QStringLiteral("/opt/kaleoform/Kaleoform V2.1.hlp")},
        {QStringLiteral("/opt/kaleoform/"), QStringLiteral("/opt/kaleoform/Kaleoform V2.1.hlp")},
        {QStringLiteral("/"), QStringLiteral("/Kaleoform V2.1.hlp")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HelpLauncher::helpFilePath(c.folder), c.path) << c.folder.toStdString();
}

class HelpLauncherTest : public ::testing::Test {
protected:
    HelpLauncher launcher(const QString& folder, bool starts = true)
    {
        // Instead of starting a process, the lambda records the program followed by its arguments
        // as one list and returns starts, so a test can make the start fail.
        return HelpLauncher(folder, m_dialogs, [this, starts](const QString& program, const QStringList& arguments) {
            m_started.push_back(QStringList{program} + arguments);
            return starts;
        });
    }

    // launcher() hands out m_dialogs and a lambda that captures this, so a launcher must not
    // outlive the fixture.
    FakeDialogs m_dialogs;
    std::vector<QStringList> m_started;
};

TEST_F(HelpLauncherTest, opens_the_help_file_with_its_path_as_the_viewers_only_argument)
{
    // A folder name a shell would split or expand must reach the viewer unchanged.
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("Meine Programme; $(rm -rf x) 'K'"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // The expected path is written out by hand rather than built with helpFilePath, so it does not
    // depend on the code under test.
    const QString path = folder + QStringLiteral("/Kaleoform V2.1.hlp");
    QFile help(path);
    ASSERT_TRUE(help.open(QIODevice::WriteOnly));
    help.close();

    // The launcher is a temporary; openHelp runs before it is destroyed at the end of the
    // statement.
    launcher(folder).openHelp();

    ASSERT_EQ(m_started.size(), 1u);
    // One list: the viewer's name, then the path as a single argument exactly as built, with no
    // quoting added.
    EXPECT_EQ(m_started[0], (QStringList{QStringLiteral("xdg-open"), path}));
    EXPECT_TRUE(m_dialogs.messages().empty());
}

TEST_F(HelpLauncherTest, a_missing_help_file_is_reported_and_no_viewer_starts)
{
    QTemporaryDir folder;
    // Two missing files, first in an empty temporary folder, then at the root; each openHelp adds
    // one message in call order.
    launcher(folder.path()).openHelp();
    launcher(QStringLiteral("/")).openHelp();

    EXPECT_TRUE(m_started.empty());
    const std::vector<FakeDialogs::Message> expected{
        {Dialogs::Icon::Error, QStringLiteral("Fehler"),
         QStringLiteral("Die Hilfedatei „%1/Kaleoform V2.1.hlp“ wurde nicht gefunden.").arg(folder.path()),
         Dialogs::Buttons::Ok},
        {Dialogs::Icon::Error, QStringLiteral("Fehler"),
         QStringLiteral("Die Hilfedatei „/Kaleoform V2.1.hlp“ wurde nicht gefunden."), Dialogs::Buttons::Ok},
    };
    // The message for the root keeps a single slash, matching helpFilePath.
    EXPECT_EQ(m_dialogs.messages(), expected);
}

TEST_F(HelpLauncherTest, a_viewer_that_does_not_start_is_reported)
{
    QTemporaryDir folder;
    QFile help(HelpLauncher::helpFilePath(folder.path()));
    ASSERT_TRUE(help.open(QIODevice::WriteOnly));
    help.close();

    // The file exists, but the recorded start reports failure.
    launcher(folder.path(), false).openHelp();

    ASSERT_EQ(m_dialogs.messages().size(), 1u);
    const FakeDialogs::Message& message = m_dialogs.messages()[0];
    EXPECT_EQ(message.icon, Dialogs::Icon::Error);
    EXPECT_EQ(message.title, QStringLiteral("Fehler"));
    // Only the viewer's name in German quotes is required, which leaves the rest of the wording
    // free.
    EXPECT_TRUE(message.text.contains(QStringLiteral("„xdg-open“"))) << message.text.toStdString();
}
