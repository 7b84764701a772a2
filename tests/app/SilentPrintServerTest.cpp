// SPDX-License-Identifier: GPL-2.0-or-later
// A print server that has stopped answering must hold up neither the program nor the user: a
// question to it ends at the time limit, and a print or the printer set-up says in German that
// the server does not answer.

#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>

#include "MainWindowOnPrinter.h"
#include "QtPrinting.h"
#include "SilentPrintServer.h"
#include "app/Form1.h"
#include "core/layout/PrintFormat.h"
#include "platform/base/ProgramFolders.h"
#include "platform/printing/PrintServer.h"
#include "platform/printing/ProgramPrinter.h"
#include "platform/printing/QtPrinterSurface.h"

namespace {

using Clock = std::chrono::steady_clock;

// Checks that a print server which takes connections but never answers costs the caller no more
// than the time limit. The cases are a direct question, a question asked while the event loop
// keeps running, the end of a print job, and Druck starten and the printer set-up in a full main
// window. SilentServer starts that server before each test and provides timed(), which measures
// one step on the steady clock. SilentServerMainWindow builds a main window on a ProgramPrinter on
// top of it. Every test bounds the elapsed time, then checks the reach, the error text or the
// dialogs the wait ended in. kLimit is the one-second limit given to each question and printer
// here.
constexpr std::chrono::milliseconds kLimit{1000};
// Well above the limit, well below the minutes libcups waits on its own.
constexpr std::chrono::seconds kWellWithinLimit{8};

// The exact text a failed job start must report: the surface's error string and the main window's
// error dialog are both compared against it.
const QString kJobMessage = QStringLiteral(
    "Der Druck konnte nicht gestartet werden: Der Druckserver antwortet nicht. Bitte versuchen Sie es später noch "
    "einmal.");
// The text the printer set-up shows instead of its dialog; each word and its punctuation must
// match exactly.
const QString kSetupMessage = QStringLiteral(
    "Der Druckserver antwortet nicht. Die Drucker lassen sich erst wieder einrichten, wenn er antwortet.");

// The server is a fixture member, so it is built with the fixture before SetUp and stays silent
// for the whole test body.
class SilentServer : public ::testing::Test {
protected:
    // A failed ASSERT here skips the test body, so no timing or reach is ever checked against a
    // server that never came up.
    void SetUp() override { ASSERT_TRUE(server.isListening()) << "no local socket for the silent server"; }

    // Runs the step once and returns the wall time it took; the steady clock cannot be moved by
    // changes to the system time. The step hands out its result through references it captures.
    template <typename Step> static Clock::duration timed(Step step)
    {
        const Clock::time_point start = Clock::now();
        step();
        return Clock::now() - start;
    }

    SilentPrintServer server;
};

TEST_F(SilentServer, a_question_ends_at_the_time_limit_and_calls_the_server_silent)
{
    // The empty name, a plain name and one with a slash are each asked separately; SCOPED_TRACE
    // names the one that fails.
    for (const QString& queue : {QString(), QStringLiteral("kaleoform-pdf"), QStringLiteral("kaleoform-pdf/kopie")}) {
        SCOPED_TRACE(queue.toStdString());
        PrintServer::Reply reply;
        // The whole call is timed, connecting included, so any blocking step, not only the wait
        // for the reply, counts against the bound.
        EXPECT_LT(timed([&] { reply = PrintServer::ask(queue, kLimit); }), kWellWithinLimit);
        EXPECT_EQ(reply.reach, PrintServer::Reach::Silent);
    }
}

TEST_F(SilentServer, the_windows_repaint_while_the_gui_thread_waits_for_the_answer)
{
    bool timerRan = false;
    // The 100 ms timer falls inside the one-second wait, and no other event processing happens in
    // this test. It can only fire if askWhileRepainting runs the event loop while it waits.
    QTimer::singleShot(100, [&timerRan] { timerRan = true; });
    PrintServer::Reply reply;
    EXPECT_LT(timed([&] { reply = PrintServer::askWhileRepainting(QString(), kLimit); }), kWellWithinLimit);
    EXPECT_EQ(reply.reach, PrintServer::Reach::Silent);
    EXPECT_TRUE(timerRan) << "events must run while the server is asked";
}

TEST_F(SilentServer, a_print_job_fails_with_a_german_message_before_a_printer_is_made)
{
    ProgramPrinter printer(kLimit);
    QtPrinterSurface surface(printer);
    surface.setOrientation(PrinterSurface::Landscape);
    int width = 0;
    // Measuring the page is timed as well, since it must not wait on the server either.
    EXPECT_LT(timed([&] { width = surface.pageWidth(); }), kWellWithinLimit);
    // 16838 is the long side of A4 in twips (297 mm × 1440 / 25.4 ≈ 16838), which becomes the
    // width in landscape.
    EXPECT_EQ(width, 16838) << "a job that cannot print still measures an A4 sheet";
    QImage red(30, 20, QImage::Format_RGB32);
    red.fill(Qt::red);
    surface.drawPicture(Picture::fromImage(red), 1000, 1000, 3000, 2000);
    QString error;
    // endDocument reports the failure by returning false and filling the error string.
    EXPECT_FALSE(surface.endDocument(&error));
    EXPECT_EQ(error, kJobMessage);
    // Making a QPrinter asks the server for its default queue without any time limit.
    EXPECT_FALSE(printer.exists());
}

// The main window with the program's printer, as main() builds it, and one arranged picture.
class SilentServerMainWindow : public SilentServer {
protected:
    // Builds the state Druck starten needs. The silent server comes first, then the program folder
    // is opened and slot 1 takes a picture. The 9×13 format is chosen and one timer tick is run by
    // hand. The final ASSERT confirms that the print button has become enabled.
    void SetUp() override
    {
        // The base SetUp runs first, so the server is listening before the window and its printer
        // are used.
        SilentServer::SetUp();
        ASSERT_TRUE(m_folder.isValid());
        app.open(m_folder.path());
        QImage photo(300, 200, QImage::Format_RGB32);
        photo.fill(Qt::blue);
        // Slot 1 receives a path, the picture and a copy of it turned by 90°.
        app.window->page().takePicture(1, QStringLiteral("/bilder/urlaub.jpg"), Picture::fromImage(photo),
                                       Picture::fromImage(photo.transformed(QTransform().rotate(90))));
        app.window->ShowCurrentSlot();
        // options is indexed from zero while the PrintFormat values used here start at one, hence
        // the minus one.
        app.window->controls().options[std::size_t(PrintFormat::k9x13 - 1)]->click();
        // No event loop runs during SetUp, so the timer handler is called directly to bring the
        // controls up to date.
        app.window->Timer1_Timer();
        ASSERT_TRUE(app.window->controls().Command8->isEnabled());
    }

    // Declared before app, so the printer is constructed first and is destroyed after the window
    // that refers to it.
    ProgramPrinter printer{kLimit};
    MainWindowOnPrinter app{printer};

private:
    QTemporaryDir m_folder;
};

TEST_F(SilentServerMainWindow, druck_starten_says_that_the_print_server_does_not_answer)
{
    // The queued Yes answers the confirmation question, so the click goes on to start the job;
    // that question is message 0 and the failure is message 1.
    app.dialogs.queueAnswer(Dialogs::Answer::Yes);
    EXPECT_LT(timed([&] { app.window->controls().Command8->click(); }), kWellWithinLimit);
    ASSERT_EQ(app.dialogs.messages().size(), 2u) << "the question, then the failure";
    EXPECT_EQ(
        app.dialogs.messages()[1],
        (FakeDialogs::Message{Dialogs::Icon::Error, QStringLiteral("Fehler"), kJobMessage, Dialogs::Buttons::Ok}));
    // After the failure the button must be enabled again, so the user can print once the server
    // answers.
    EXPECT_TRUE(app.window->controls().Command8->isEnabled()) << "the page can be printed again";
}

TEST_F(SilentServerMainWindow, the_printer_set_up_says_so_instead_of_waiting_for_the_server)
{
    // Command7 is the printer set-up; it must report within the bound instead of waiting on the
    // server.
    EXPECT_LT(timed([&] { app.window->Command7_Click(); }), kWellWithinLimit);
    // The set-up dialog is never opened while the server is silent.
    EXPECT_EQ(app.dialogs.printerSetupCount(), 0);
    ASSERT_EQ(app.dialogs.messages().size(), 1u);
    EXPECT_EQ(
        app.dialogs.messages()[0],
        (FakeDialogs::Message{Dialogs::Icon::Error, QStringLiteral("Fehler"), kSetupMessage, Dialogs::Buttons::Ok}));
    // The failed set-up has not made a printer either.
    EXPECT_FALSE(printer.exists());
}

} // namespace
