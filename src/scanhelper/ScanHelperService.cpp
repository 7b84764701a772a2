// SPDX-License-Identifier: GPL-2.0-or-later
#include "scanhelper/ScanHelperService.h"

#include <cerrno>
#include <thread>

#include <unistd.h>

#include "platform/scanning/SaneSession.h"

using namespace ScanHelperProtocol;

ScanHelperService::ScanHelperService(int input, int output)
    : m_input(input)
    , m_output(output)
{
}

int ScanHelperService::run()
{
    // The reader thread fills m_requests and sets m_cancel; this thread serves the queue in order
    // within one session. The session ends at the block's close, before the reader is joined or
    // detached.
    std::thread reader([this] { readRequests(); });
    int status = 0;
    {
        SaneSession session;
        for (;;) {
            std::unique_lock lock(m_mutex);
            // Requests still queued when the input ends are served before the loop stops, except
            // after a refusal, which clears the queue.
            m_arrived.wait(lock, [this] { return !m_requests.empty() || m_inputEnded; });
            if (m_requests.empty()) {
                // An empty queue with the input ended: 2 if a message was refused, either by the
                // reader or by serve, otherwise 0.
                status = m_refused ? 2 : 0;
                break;
            }
            const Message request = std::move(m_requests.front());
            m_requests.pop_front();
            // The lock is released before serving, so the reader can queue requests and set
            // m_cancel while a scan runs.
            lock.unlock();
            serve(session, request);
        }
    }
    // The reader has ended with the input; after a refused message it may still wait for more,
    // which no one will read: the process ends without it.
    if (status == 0)
        reader.join();
    else
        reader.detach();
    return status;
}

void ScanHelperService::readRequests()
{
    QByteArray received;
    char chunk[4096];
    bool refused = false;
    for (;;) {
        // An interrupted read is retried; the end of the input (0) or any other error ends
        // reading.
        const ssize_t got = ::read(m_input, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        received.append(chunk, got);
        // One chunk may hold several messages, or only part of one. Each decoded message is
        // removed from the front, and an incomplete tail waits for the next read.
        Decoded decoded = decode(received);
        for (; decoded.status == Decoded::Status::Message; decoded = decode(received)) {
            received.remove(0, decoded.used);
            // A cancel request skips the queue and sets the atomic flag, so it reaches a scan that
            // is already running on the other thread.
            if (std::holds_alternative<CancelScan>(*decoded.message)) {
                m_cancel = true;
                continue;
            }
            const std::lock_guard lock(m_mutex);
            m_requests.push_back(std::move(*decoded.message));
            m_arrived.notify_one();
        }
        // After a refused message, later bytes are never read.
        if (decoded.status == Decoded::Status::Refused) {
            refused = true;
            break;
        }
    }
    // Without the program nothing read from here on can go anywhere: a running scan stops.
    m_cancel = true;
    const std::lock_guard lock(m_mutex);
    m_inputEnded = true;
    m_refused = refused;
    if (refused)
        m_requests.clear();
    m_arrived.notify_one();
}

bool ScanHelperService::send(const Message& message)
{
    // The whole frame is written, and the write is repeated after interruptions and short writes.
    // False when a write fails or writes nothing; serve does not look at the result.
    const QByteArray frame = encode(message);
    for (qsizetype sent = 0; sent < frame.size();) {
        const ssize_t written = ::write(m_output, frame.constData() + sent, std::size_t(frame.size() - sent));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        sent += written;
    }
    return true;
}

void ScanHelperService::serve(SaneSession& session, const Message& request)
{
    if (std::holds_alternative<ListDevices>(request)) {
        DevicesFound found;
        found.devices = session.devices(&found.reason);
        send(found);
    } else if (const auto* open = std::get_if<OpenDevice>(&request)) {
        DeviceOpened opened;
        opened.reason = session.open(open->name, open->settings, &opened.resolution);
        send(opened);
    } else if (const auto* scan = std::get_if<StartScan>(&request)) {
        // Progress answers are sent from inside session.scan, on the serving thread, between the
        // rows the library reads.
        const auto progress = [this](int rows, int expectedRows) { send(ScanProgress{rows, expectedRows}); };
        const QString reason = session.scan(scan->dotsPerInch, scan->bmpPath, m_cancel, progress);
        send(ScanEnded{reason});
        session.endScan();
    } else {
        // An answer sent to the helper: the program and the helper do not understand each other.
        const std::lock_guard lock(m_mutex);
        // Marked as the reader marks a refusal, so run ends with status 2 on its next turn. The
        // reader may still be blocked in read, which is why run detaches it then.
        m_inputEnded = true;
        m_refused = true;
        m_requests.clear();
    }
}
