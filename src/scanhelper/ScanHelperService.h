// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>

#include "platform/scanning/ScanHelperProtocol.h"

class SaneSession;

// The scan helper's side of its conversation with the program (ScanHelperProtocol): requests
// come in on `input`, answers go out on `output`. The requests are read on a thread of their
// own, so that "cancel" reaches a scan while the scanner library reads; everything else runs
// on the calling thread, one request after the other, in one session of the library.
//
// The answer to a scan goes out before the device is told that the scan is over, so that a
// device that hangs there costs the program nothing: it ends this process.
class ScanHelperService {
public:
    ScanHelperService(int input, int output);

    // Serves until the program closes `input` or says something the protocol does not allow.
    // Returns the process's exit status: 0 at the end of the input, 2 for a refused message.
    int run();

private:
    void readRequests();
    bool send(const ScanHelperProtocol::Message& message);
    void serve(SaneSession& session, const ScanHelperProtocol::Message& request);

    int m_input;
    int m_output;
    std::atomic<bool> m_cancel{false};

    std::mutex m_mutex;
    std::condition_variable m_arrived;
    std::deque<ScanHelperProtocol::Message> m_requests; // guarded by m_mutex
    bool m_inputEnded = false;                          // guarded by m_mutex
    bool m_refused = false;                             // guarded by m_mutex
};
