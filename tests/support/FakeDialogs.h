// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>

#include <deque>
#include <functional>
#include <optional>
#include <ostream>
#include <vector>

#include "core/dialogs/Dialogs.h"

// Scripted dialogs for tests: every call is recorded; the answers to Yes/No questions and the
// save dialog's file names are taken from queues filled beforehand. A box with only "OK"
// answers OK and takes nothing from the queue. A question or a save dialog with nothing
// queued fails the test (it was not expected) and answers No / cancel. The printer
// set-up runs the handler given (default: the user cancels).
class FakeDialogs : public Dialogs {
public:
    struct Message {
        Icon icon;
        QString title;
        QString text;
        Buttons buttons;
        bool operator==(const Message&) const = default;
    };

    void queueAnswer(Answer answer) { m_answers.push_back(answer); }
    void queueSaveFileName(std::optional<QString> name) { m_saveNames.push_back(std::move(name)); }
    void setPrinterSetupHandler(std::function<bool(QPrinter&)> handler) { m_printerSetup = std::move(handler); }

    const std::vector<Message>& messages() const { return m_messages; }
    const std::vector<SaveRequest>& saveRequests() const { return m_saveRequests; }
    int printerSetupCount() const { return m_printerSetupCount; }
    // Answers queued but never asked for.
    std::size_t unusedAnswers() const { return m_answers.size() + m_saveNames.size(); }

    Answer message(Icon icon, const QString& title, const QString& text, Buttons buttons) override;
    std::optional<QString> saveFileName(const SaveRequest& request) override;
    bool printerSetup(QPrinter& printer) override;

private:
    std::deque<Answer> m_answers;
    std::deque<std::optional<QString>> m_saveNames;
    std::function<bool(QPrinter&)> m_printerSetup;
    std::vector<Message> m_messages;
    std::vector<SaveRequest> m_saveRequests;
    int m_printerSetupCount = 0;
};

void PrintTo(const FakeDialogs::Message& message, std::ostream* os);
