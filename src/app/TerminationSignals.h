// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

// Turns SIGTERM and SIGHUP (the system shutting down, the user logging out) into a call on the
// GUI thread, so that the program can end as it ends from its own menu. The signal handler only
// writes a byte into a pipe; a QSocketNotifier reads it in the event loop.
//
// One instance at a time; while it lives, it owns the two signals' handlers, and on destruction
// they go back to what they were.
class TerminationSignals : public QObject {
public:
    explicit TerminationSignals(std::function<void()> onTermination);
    ~TerminationSignals() override;

    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

private:
    void readSignal();

    std::function<void()> m_onTermination;
    QSocketNotifier* m_notifier = nullptr;
};
