// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>

#include <chrono>

// Questions to the print server (CUPS) that must not hold the program up when the server has
// stopped answering: a server that accepts a connection and then stays silent keeps libcups'
// own calls waiting for minutes. Each question goes over a connection of its own whose every
// wait ends at the time limit.
namespace PrintServer {

enum class Reach {
    Answered, // the server answered in time
    Absent,   // no server to connect to: there are no queues
    Silent,   // the server did not answer within the time limit
};

enum class QueueState { Missing, Rejecting, Accepting };

struct Reply {
    Reach reach = Reach::Silent;
    QString defaultQueue;                   // "queue" or "queue/instance"; empty when there is none
    QueueState queue = QueueState::Missing; // of the queue asked about, else of the default queue
};

// Asks for the default queue and the state of `queue` (Qt's form "queue/instance"; empty: the
// default queue) on the calling thread. Returns within about `limit`.
Reply ask(const QString& queue, std::chrono::milliseconds limit);

// The same question on a thread of its own; meanwhile the windows repaint, but take no input.
// For the GUI thread.
Reply askWhileRepainting(const QString& queue, std::chrono::milliseconds limit);

} // namespace PrintServer
