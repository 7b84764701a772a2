// SPDX-License-Identifier: GPL-2.0-or-later
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include <map>

#include "Form1Fixture.h"
#include "QtPrinting.h"
#include "core/layout/PrintFormat.h"
#include "sources/Form6.h"

using namespace PrintFormat;
using Kind = RecordingPrinterSurface::Call::Kind;

namespace {

// Used both to make the fake surface fail its jobs and to compare the error box's text.
const QString kNoPrinter = QStringLiteral("Der Druck konnte nicht gestartet werden: Es ist kein Drucker eingerichtet.");

// Slot 1 is 9 × 9 with cut marks and slot 2 is 9 × 13. Timer1_Timer runs the redraw directly, and
// the surface is cleared so only calls from the print job are recorded.
class Printing : public Form1Fixture {
protected:
    // Two arranged pictures, slot 1 with cut marks; slot 1 is current again.
    void SetUp() override
    {
        Form1Fixture::SetUp();
        putPicture(1, QStringLiteral("/bilder/1.jpg"));
        chooseFormat(k9x9);
        c().Check2->click();
        goForward();
        putPicture(2, QStringLiteral("/bilder/2.jpg"));
        chooseFormat(k9x13);
        c().Command5->click();
        window->Timer1_Timer();
        printerSurface.clear();
        ASSERT_TRUE(c().Command8->isEnabled());
    }

    // The answer is queued before the click because the start question is asked from inside the
    // button's handler.
    void pressPrint(Dialogs::Answer answer)
    {
        dialogs.queueAnswer(answer);
        c().Command8->click();
    }

    // What happens during the job's first event pass.
    void duringTheJob(std::function<void()> step)
    {
        // The queued call runs only at the next event pass, which comes while the print job lets
        // events through, so the step sees the window in the middle of the job.
        QMetaObject::invokeMethod(window.get(), std::move(step), Qt::QueuedConnection);
    }

    // Whether each control and menu item of the window takes input.
    std::map<QString, bool> enabledStates() const
    {
        // Unnamed widgets and actions are skipped, and action names get a prefix so a widget and
        // an action with the same name do not overwrite each other.
        std::map<QString, bool> states;
        for (const QWidget* widget : window->findChildren<QWidget*>())
            if (!widget->objectName().isEmpty())
                states[widget->objectName()] = widget->isEnabled();
        for (const QAction* action : window->findChildren<QAction*>())
            if (!action->objectName().isEmpty())
                states[QStringLiteral("action ") + action->objectName()] = action->isEnabled();
        return states;
    }

    Qt::CursorShape pointer() const { return window->cursor().shape(); }

    // Each finished job ends with exactly one EndDocument call, so counting those counts the jobs.
    std::size_t jobs() const { return printerSurface.calls(Kind::EndDocument).size(); }
};

const FakeDialogs::Message kQuestion{Dialogs::Icon::Question, QStringLiteral("Druck starten"),
                                     QStringLiteral("Soll der Druck jetzt gestartet werden?"), Dialogs::Buttons::YesNo};

TEST_F(Printing, answering_no_leaves_everything_untouched)
{
    const SlotTable::Records slotsBefore = window->slots;
    const int arrangements = window->arrangementCount();
    pressPrint(Dialogs::Answer::No);
    EXPECT_EQ(dialogs.messages(), std::vector<FakeDialogs::Message>{kQuestion});
    EXPECT_TRUE(printerSurface.calls().empty());
    EXPECT_EQ(pointer(), Qt::ArrowCursor);
    EXPECT_EQ(window->slots, slotsBefore);
    EXPECT_EQ(window->arrangementCount(), arrangements);
}

TEST_F(Printing, yes_prints_the_arranged_page_under_the_hourglass_with_the_controls_locked)
{
    const SlotTable::Records slotsBefore = window->slots;
    const int arrangements = window->arrangementCount();
    const std::map<QString, bool> statesBefore = enabledStates();
    bool hourglass = false;
    bool dataPanelLocked = false;
    bool menusLocked = false;
    duringTheJob([&] {
        hourglass = pointer() == Qt::WaitCursor;
        dataPanelLocked = !c().Frame2->isEnabled() && !c().Command8->isEnabled() && !option(k9x13).isEnabled();
        menusLocked = !window->menuBar()->isEnabled();
    });
    pressPrint(Dialogs::Answer::Yes);

    EXPECT_EQ(dialogs.messages(), std::vector<FakeDialogs::Message>{kQuestion});
    // Orientation, one picture per slot, and eight lines for slot 1's cut marks (slot 2 has none),
    // then the end of the document.
    std::vector<Kind> expected{Kind::SetOrientation, Kind::DrawPicture, Kind::DrawPicture};
    expected.insert(expected.end(), 8, Kind::DrawLine);
    expected.push_back(Kind::EndDocument);
    std::vector<Kind> kinds;
    for (const auto& call : printerSurface.calls())
        kinds.push_back(call.kind);
    EXPECT_EQ(kinds, expected);
    EXPECT_EQ(printerSurface.calls().front().value, PrinterSurface::Portrait);

    EXPECT_TRUE(hourglass);
    EXPECT_TRUE(dataPanelLocked);
    EXPECT_TRUE(menusLocked);
    EXPECT_EQ(pointer(), Qt::ArrowCursor) << "the arrow again";
    EXPECT_EQ(enabledStates(), statesBefore) << "every control as it was, disabled ones included";
    EXPECT_EQ(window->slots, slotsBefore);
    EXPECT_EQ(window->arrangementCount(), arrangements) << "the job never re-arranges the page";
}

// A mouse click, a space key press, a direct handler call and Ctrl+O all arrive while the job
// runs; none starts a second job, asks a question or opens the file dialog.
TEST_F(Printing, presses_let_through_during_the_job_start_no_second_job)
{
    duringTheJob([&] {
        // A click, the space key on the focused button, and the handler called directly.
        QAbstractButton& button = *c().Command8;
        const QPointF centre = QRectF(button.rect()).center();
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent mouse(type, centre, button.mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&button, &mouse);
        }
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent key(type, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
            QCoreApplication::sendEvent(&button, &key);
        }
        window->Command8_Click();
        // Nor does a menu shortcut reach the window: "Öffnen..." would show the open dialog.
        QTest::keyClick(window.get(), Qt::Key_O, Qt::ControlModifier);
    });
    pressPrint(Dialogs::Answer::Yes);
    EXPECT_EQ(jobs(), 1u);
    EXPECT_EQ(dialogs.messages().size(), 1u) << "one question";
    EXPECT_FALSE(window->form6().isVisible());
    EXPECT_TRUE(window->isEnabled());
}

// The failed job adds an error box after the question, and every control returns to its earlier
// state.
TEST_F(Printing, a_failed_job_shows_the_printer_message_and_the_page_can_be_printed_again)
{
    const SlotTable::Records slotsBefore = window->slots;
    const std::map<QString, bool> statesBefore = enabledStates();
    printerSurface.failJobs(kNoPrinter);
    pressPrint(Dialogs::Answer::Yes);
    ASSERT_EQ(dialogs.messages().size(), 2u);
    EXPECT_EQ(dialogs.messages()[1],
              (FakeDialogs::Message{Dialogs::Icon::Error, QStringLiteral("Fehler"), kNoPrinter, Dialogs::Buttons::Ok}));
    EXPECT_EQ(pointer(), Qt::ArrowCursor);
    EXPECT_EQ(enabledStates(), statesBefore);
    EXPECT_EQ(window->slots, slotsBefore);

    // An empty text stops the failures and clear drops the old calls, so the second attempt adds
    // only its question and exactly one job.
    printerSurface.failJobs({});
    printerSurface.clear();
    pressPrint(Dialogs::Answer::Yes);
    EXPECT_EQ(dialogs.messages().size(), 3u) << "the question, and no error this time";
    EXPECT_EQ(jobs(), 1u);
}

} // namespace
