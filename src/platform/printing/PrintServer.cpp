// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/printing/PrintServer.h"

#include <QCoreApplication>

#include <future>
#include <memory>
#include <sys/socket.h>
#include <thread>

#include "platform/printing/CupsLibrary.h"

namespace PrintServer {

namespace {

using Clock = std::chrono::steady_clock;

// libcups asks this after every slice of waiting whether to go on: a slice is short, so a
// question ends soon after the time limit, also when libcups connects and asks once more.
constexpr double kWaitSliceSeconds = 0.1;
// How much longer than the limit the GUI thread waits for the asking thread.
constexpr std::chrono::milliseconds kGrace{1000};

struct Deadline {
    Clock::time_point end;
    bool passed = false;
};

int keepWaiting(http_t*, void* data)
{
    auto* deadline = static_cast<Deadline*>(data);
    if (Clock::now() < deadline->end)
        return 1;
    deadline->passed = true;
    return 0;
}

QString nameOf(const cups_dest_t& dest)
{
    QString name = QString::fromLocal8Bit(dest.name);
    if (dest.instance)
        name += QLatin1Char('/') + QString::fromLocal8Bit(dest.instance);
    return name;
}

QueueState stateOf(const cups_dest_t* dest)
{
    if (!dest)
        return QueueState::Missing;
    const char* accepting
        = CupsLibrary::get()->cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    return accepting && qstrcmp(accepting, "false") == 0 ? QueueState::Rejecting : QueueState::Accepting;
}

struct Dest {
    void operator()(cups_dest_t* dest) const { CupsLibrary::get()->cupsFreeDests(1, dest); }
};
using DestPointer = std::unique_ptr<cups_dest_t, Dest>;

struct Connection {
    void operator()(http_t* http) const { CupsLibrary::get()->httpClose(http); }
};

} // namespace

Reply ask(const QString& queue, std::chrono::milliseconds limit)
{
    Reply reply;
    const CupsLibrary* cups = CupsLibrary::get();
    if (!cups) {
        // Without the print system's client, Qt finds no queues either.
        reply.reach = Reach::Absent;
        return reply;
    }
    Deadline deadline{Clock::now() + limit};
    const std::unique_ptr<http_t, Connection> http(cups->httpConnect2(cups->cupsServer(), cups->ippPort(), nullptr,
                                                                      AF_UNSPEC, cups->cupsEncryption(), 1,
                                                                      int(limit.count()), nullptr));
    if (!http) {
        reply.reach = Clock::now() >= deadline.end ? Reach::Silent : Reach::Absent;
        return reply;
    }
    cups->httpSetTimeout(http.get(), kWaitSliceSeconds, keepWaiting, &deadline);

    const DestPointer defaultDest(cups->cupsGetNamedDest(http.get(), nullptr, nullptr));
    if (deadline.passed)
        return reply;
    if (defaultDest)
        reply.defaultQueue = nameOf(*defaultDest);
    if (queue.isEmpty()) {
        reply.queue = stateOf(defaultDest.get());
    } else {
        // Qt names an instance "queue/instance".
        const QByteArray name = queue.section(QLatin1Char('/'), 0, 0).toLocal8Bit();
        const QByteArray instance = queue.section(QLatin1Char('/'), 1).toLocal8Bit();
        const DestPointer dest(
            cups->cupsGetNamedDest(http.get(), name.constData(), instance.isEmpty() ? nullptr : instance.constData()));
        if (deadline.passed)
            return reply;
        reply.queue = stateOf(dest.get());
    }
    reply.reach = Reach::Answered;
    return reply;
}

Reply askWhileRepainting(const QString& queue, std::chrono::milliseconds limit)
{
    // The thread is left to end on its own when it overruns: it holds nothing of the caller's.
    auto question = std::make_shared<std::packaged_task<Reply()>>([queue, limit] { return ask(queue, limit); });
    std::future<Reply> answer = question->get_future();
    std::thread([question] { (*question)(); }).detach();
    const Clock::time_point giveUp = Clock::now() + limit + kGrace;
    while (answer.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready) {
        if (Clock::now() >= giveUp)
            return Reply{};
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    return answer.get();
}

} // namespace PrintServer
