// SPDX-License-Identifier: GPL-2.0-or-later
#include "HangWatchdog.h"

#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

extern char** environ;

namespace {

constexpr const char* kOption = "--hang-seconds=";

// Attaches gdb to this process and lets it print every thread's stack to stderr.
void printAllBacktraces()
{
    std::string pid = std::to_string(getpid());
    std::string gdb = "gdb";
    std::string batch = "-batch";
    std::string noInit = "-nx";
    std::string attach = "-p";
    std::string command = "-ex";
    std::string backtraces = "thread apply all bt";
    char* arguments[] = {gdb.data(), batch.data(),   noInit.data(),     attach.data(),
                         pid.data(), command.data(), backtraces.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // What gdb finds goes to our stderr, where ctest shows it.
    posix_spawn_file_actions_adddup2(&actions, STDERR_FILENO, STDOUT_FILENO);
    pid_t child = 0;
    if (posix_spawnp(&child, "gdb", &actions, nullptr, arguments, environ) == 0) {
        int status = 0;
        waitpid(child, &status, 0);
    } else {
        std::fputs("HangWatchdog: gdb could not be started, no backtraces\n", stderr);
    }
    posix_spawn_file_actions_destroy(&actions);
}

} // namespace

HangWatchdog::HangWatchdog(std::chrono::seconds limit)
    : m_limit(limit)
{
    // Where ptrace is limited to a process's parents, gdb, our child, must be let in.
    prctl(PR_SET_PTRACER, PR_SET_PTRACER_ANY, 0, 0, 0);
    m_thread = std::thread([this] { watch(); });
}

HangWatchdog::~HangWatchdog()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void HangWatchdog::installFromArguments(int& argc, char** argv)
{
    const std::size_t prefix = std::strlen(kOption);
    int kept = 1;
    long seconds = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], kOption, prefix) == 0)
            seconds = std::strtol(argv[i] + prefix, nullptr, 10);
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    argv[argc] = nullptr;
    if (seconds > 0)
        ::testing::UnitTest::GetInstance()->listeners().Append(new HangWatchdog(std::chrono::seconds(seconds)));
}

void HangWatchdog::OnTestStart(const ::testing::TestInfo& test)
{
    {
        std::lock_guard lock(m_mutex);
        m_test = std::string(test.test_suite_name()) + '.' + test.name();
        m_deadline = std::chrono::steady_clock::now() + m_limit;
    }
    m_changed.notify_all();
}

void HangWatchdog::OnTestEnd(const ::testing::TestInfo&)
{
    {
        std::lock_guard lock(m_mutex);
        m_deadline = std::chrono::steady_clock::time_point::max();
    }
    m_changed.notify_all();
}

void HangWatchdog::OnTestProgramEnd(const ::testing::UnitTest&)
{
    // What the tests left behind (threads of a library, its handlers at exit) may still hang
    // the program on its way out.
    {
        std::lock_guard lock(m_mutex);
        m_test = "the end of the test program";
        m_deadline = std::chrono::steady_clock::now() + m_limit;
    }
    m_changed.notify_all();
}

void HangWatchdog::watch()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        if (m_stopping)
            return;
        if (std::chrono::steady_clock::now() >= m_deadline)
            break;
        if (m_deadline == std::chrono::steady_clock::time_point::max())
            m_changed.wait(lock);
        else
            m_changed.wait_until(lock, m_deadline);
    }
    const std::string test = m_test;
    lock.unlock(); // the test's own thread shows where it is, not waiting for us
    std::fprintf(stderr, "\nHangWatchdog: %s is still running after %lld s; the stacks of all threads:\n", test.c_str(),
                 static_cast<long long>(m_limit.count()));
    std::fflush(stderr);
    printAllBacktraces();
    std::fflush(stderr);
    std::abort();
}
