// SPDX-License-Identifier: GPL-2.0-or-later
#include "ChildProcess.h"

#include "BenchFigures.h"

#include <QImage>
#include <QImageWriter>
#include <QRandomGenerator>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace Bench {

namespace {

double milliseconds(const timeval& time)
{
    return time.tv_sec * 1000.0 + time.tv_usec / 1000.0;
}

} // namespace

std::optional<ChildRun> runChild(const std::vector<std::string>& arguments, const std::string& outputFile)
{
    // A timeout of 0 waits without limit, and any nonzero exit code counts as failure here.
    std::optional<ChildRun> run = runChildWithin(arguments, outputFile, 0);
    if (!run || run->exitCode != 0)
        return std::nullopt;
    return run;
}

std::optional<ChildRun> runChildWithin(const std::vector<std::string>& arguments, const std::string& outputFile,
                                       int timeoutMs)
{
    using BenchFigures::Clock;
    // The pointers borrow from `arguments`, which outlives the spawn; the final null ends argv for
    // posix_spawnp.
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // O_TRUNC keeps a line left by an earlier run from being read back.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);

    // The clock starts before the spawn, so process start-up counts in the wall-clock time.
    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return std::nullopt;

    ChildRun run;
    int status = 0;
    rusage usage{};
    for (;;) {
        // With a timeout the wait polls, returning 0 while the child runs; without one it blocks
        // until exit, so the timeout check below is reached only when polling.
        const pid_t ended = wait4(pid, &status, timeoutMs > 0 ? WNOHANG : 0, &usage);
        if (ended == pid)
            break;
        if (ended < 0)
            return std::nullopt;
        if (BenchFigures::millisecondsSince(start) > timeoutMs) {
            run.timedOut = true;
            kill(pid, SIGKILL);
            // The killed child is reaped so its usage fills `usage` and no zombie remains.
            wait4(pid, &status, 0, &usage);
            break;
        }
        // Polling every 5 ms bounds how far the reported time can lag the real exit.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    run.milliseconds = BenchFigures::millisecondsSince(start);
    run.cpuMilliseconds = milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
    run.maxRssKilobytes = usage.ru_maxrss;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream output(outputFile);
    std::getline(output, run.output);
    return run;
}

void Series::add(const ChildRun& run)
{
    milliseconds.push_back(run.milliseconds);
    // A series keeps the highest peak of its runs, not a sum or average.
    maxRssKilobytes = std::max(maxRssKilobytes, run.maxRssKilobytes);
}

// A photo-like picture: smooth colour gradients with a little grain, written at quality 90.
bool writeTestPhoto(const QString& path)
{
    QImage photo(kPhotoWidth, kPhotoHeight, QImage::Format_RGB32);
    // A fixed seed writes the same picture each time, so runs are timed on the same file.
    QRandomGenerator random(2024);
    for (int y = 0; y < photo.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x) {
            const int grain = int(random.bounded(17)) - 8;
            // Grain runs from -8 to 8; at x = 3000 red is 40 + 3000 * 200 / 6000 = 140 before
            // grain, and the clamp keeps each channel within 0..255.
            const int r = std::clamp(40 + x * 200 / kPhotoWidth + grain, 0, 255);
            const int g = std::clamp(60 + y * 160 / kPhotoHeight + grain, 0, 255);
            const int b = std::clamp(200 - (x + y) * 150 / (kPhotoWidth + kPhotoHeight) + grain, 0, 255);
            line[x] = qRgb(r, g, b);
        }
    }
    QImageWriter writer(path, "jpeg");
    writer.setQuality(90);
    return writer.write(photo);
}

} // namespace Bench
