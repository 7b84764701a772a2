// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// What the benchmarks that measure memory share: each measurement runs as a child process of
// its own, so that its peak memory (ru_maxrss from wait4) is its own; times are wall-clock
// from start to exit.

#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace Bench {

struct ChildRun {
    double milliseconds = 0;    // wall-clock, start to exit
    double cpuMilliseconds = 0; // user and system time of the child
    long maxRssKilobytes = 0;
    int exitCode = -1; // -1 when it ended by a signal or was stopped
    bool timedOut = false;
    std::string output; // the first line it printed
};

// Runs `arguments` with its standard output in `outputFile`; nullopt when it does not start or fails.
std::optional<ChildRun> runChild(const std::vector<std::string>& arguments, const std::string& outputFile);

// The same for a child that may fail or hang: however it ended, its run is returned; one still
// running after `timeoutMs` is killed and reported as timed out. Nullopt only when it cannot start.
std::optional<ChildRun> runChildWithin(const std::vector<std::string>& arguments, const std::string& outputFile,
                                       int timeoutMs);

struct Series {
    std::vector<double> milliseconds;
    long maxRssKilobytes = 0;

    void add(const ChildRun& run);
    double megabytes() const { return maxRssKilobytes / 1024.0; }
};

// A photo-like 6000 x 4000 picture (smooth gradients with a little grain) as a JPEG of quality 90.
inline constexpr int kPhotoWidth = 6000;
inline constexpr int kPhotoHeight = 4000;
bool writeTestPhoto(const QString& path);

} // namespace Bench
