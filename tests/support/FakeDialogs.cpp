// SPDX-License-Identifier: GPL-2.0-or-later
#include "FakeDialogs.h"

#include <gtest/gtest.h>

// Every call is recorded before the answer is chosen, so unexpected questions still show up in
// messages().
Dialogs::Answer FakeDialogs::message(Icon icon, const QString& title, const QString& text, Buttons buttons)
{
    m_messages.push_back({icon, title, text, buttons});
    // A box with only OK cannot be declined, so it takes nothing from the queue.
    if (buttons == Buttons::Ok)
        return Answer::Ok;
    if (m_answers.empty()) {
        // ADD_FAILURE is non-fatal: the test goes on and the code under test sees No.
        ADD_FAILURE() << "unexpected question \"" << text.toStdString() << "\" with no answer queued";
        return Answer::No;
    }
    const Answer answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

std::optional<QString> FakeDialogs::saveFileName(const SaveRequest& request)
{
    m_saveRequests.push_back(request);
    if (m_saveNames.empty()) {
        ADD_FAILURE() << "unexpected save dialog with no file name queued";
        return std::nullopt;
    }
    // A queued nullopt stands for a cancelled save dialog; an empty queue also gives nullopt but
    // fails the test.
    std::optional<QString> name = m_saveNames.front();
    m_saveNames.pop_front();
    return name;
}

bool FakeDialogs::printerSetup(QPrinter& printer)
{
    ++m_printerSetupCount;
    // Counted whether or not a handler is set; with no handler the set-up counts as cancelled.
    return m_printerSetup ? m_printerSetup(printer) : false;
}

void PrintTo(const FakeDialogs::Message& message, std::ostream* os)
{
    // Indexed by the enum's value, so the order of this table must match the order of
    // Dialogs::Icon.
    static const char* const icons[] = {"Information", "Question", "Warning", "Error"};
    *os << "Message(" << icons[int(message.icon)] << ", \"" << message.title.toStdString() << "\", \""
        << message.text.toStdString() << "\", " << (message.buttons == Dialogs::Buttons::YesNo ? "YesNo" : "Ok") << ')';
}
