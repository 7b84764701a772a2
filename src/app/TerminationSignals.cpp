// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/TerminationSignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The pipe's two ends: the handler writes into [0], the notifier reads from [1].
int g_pipe[2] = {-1, -1};
// The handlers that were in place before the constructor; index i belongs to kSignals[i], and the
// destructor puts them back.
struct sigaction g_previous[2];
constexpr int kSignals[2] = {SIGTERM, SIGHUP};

// Runs in signal context: it makes only one write, and it restores errno so that the interrupted
// code sees its own value.
extern "C" void onTerminationSignal(int)
{
    const int savedErrno = errno;
    const char byte = 1;
    // Nothing to do when the pipe is full: a byte is already waiting.
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[0], &byte, 1);
    errno = savedErrno;
}

} // namespace

TerminationSignals::TerminationSignals(std::function<void()> onTermination)
    : m_onTermination(std::move(onTermination))
{
    // Non-blocking, so the handler's write never waits and readSignal's loop stops on an empty
    // socket. If this fails, no notifier is made and the signals keep their old handlers.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_pipe) != 0)
        return;
    m_notifier = new QSocketNotifier(g_pipe[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] { readSignal(); });

    struct sigaction action { };
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESTART resumes system calls that the signal interrupted instead of failing them with
    // EINTR.
    action.sa_flags = SA_RESTART;
    for (int i = 0; i < 2; ++i)
        ::sigaction(kSignals[i], &action, &g_previous[i]);
}

TerminationSignals::~TerminationSignals()
{
    // Without a notifier, the constructor installed no handlers, so there is nothing to restore or
    // close.
    if (!m_notifier)
        return;
    for (int i = 0; i < 2; ++i)
        ::sigaction(kSignals[i], &g_previous[i], nullptr);
    delete m_notifier;
    ::close(g_pipe[0]);
    ::close(g_pipe[1]);
    g_pipe[0] = g_pipe[1] = -1;
}

void TerminationSignals::readSignal()
{
    char bytes[16];
    // Drains every waiting byte, so several signals that arrive before the event loop gets here
    // give a single call.
    while (::read(g_pipe[1], bytes, sizeof bytes) > 0) { }
    if (m_onTermination)
        m_onTermination();
}
