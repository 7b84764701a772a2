// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

// Ends a test that hangs: once a test, or the program's end after the last test, has taken
// longer than the limit, the watchdog prints the backtraces of all the program's threads
// (through gdb) and aborts, so that a test stuck in a library fails
// with the place it hangs instead of running into ctest's time limit without a word.
// Installed by the test main when the program is started with --hang-seconds=N.
class HangWatchdog : public ::testing::EmptyTestEventListener {
public:
    explicit HangWatchdog(std::chrono::seconds limit);
    ~HangWatchdog() override;

    // Removes --hang-seconds=N from the arguments and, when it was given, installs a watchdog
    // with that limit among GoogleTest's listeners. Call after InitGoogleTest.
    static void installFromArguments(int& argc, char** argv);

    void OnTestStart(const ::testing::TestInfo& test) override;
    void OnTestEnd(const ::testing::TestInfo& test) override;
    void OnTestProgramEnd(const ::testing::UnitTest& tests) override;

private:
    void watch();

    const std::chrono::seconds m_limit;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::chrono::steady_clock::time_point m_deadline = std::chrono::steady_clock::time_point::max();
    std::string m_test;
    bool m_stopping = false;
    std::thread m_thread;
};
