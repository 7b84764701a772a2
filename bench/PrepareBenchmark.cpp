// SPDX-License-Identifier: GPL-2.0-or-later
// Prepares a 6000 × 4000 JPEG for a slot as the open dialog and the main window do (decode
// reduced, draw at the prepared size, turn by 90°) and compares it with vipsthumbnail -s 1200
// on the same file. Every measurement is a child process of its own, so that its peak memory
// (ru_maxrss from wait4) is its own; times are wall-clock from start to exit.
//
//   prepare_benchmark [runs]              the comparison (default 9 runs of each, interleaved)
//   prepare_benchmark --prepare FILE      one preparation, printing its in-process times
//   prepare_benchmark --write-photo FILE  writes the test photo
//
// Linux hands a process's peak memory on through exec, so the launching process keeps itself
// small: the 96 MB test photo is made by a child too.

#include <QCoreApplication>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <sys/resource.h>

#include "BenchFigures.h"
#include "ChildProcess.h"
#include "platform/pictures/PictureFile.h"
#include "sources/PicturePreparation.h"
#include "sources/PictureTurn.h"

namespace {

using BenchFigures::Clock;
using BenchFigures::median;
using BenchFigures::millisecondsSince;
using namespace Bench;

// The open step and the take-over: decoded reduced, drawn at the prepared size, turned.
int prepareOnce(const QString& path)
{
    const Clock::time_point start = Clock::now();
    QSize prepared;
    const PictureLoadResult loaded = loadPicture(path, [&prepared](QSize natural) {
        prepared = PicturePreparation::preparedSize(natural);
        return prepared;
    });
    if (!loaded.picture) {
        std::fprintf(stderr, "%s\n", qPrintable(loaded.error));
        return 1;
    }
    const QImage image = PicturePreparation::drawnAtSize(loaded.picture->image, prepared);
    const double loadMs = millisecondsSince(start);
    const Clock::time_point turnStart = Clock::now();
    const QImage turned = turnCounterClockwise(image, nullptr);
    const double turnMs = millisecondsSince(turnStart);
    if (turned.size() != image.size().transposed())
        return 1;
    std::printf("%.2f %.2f %d %d\n", loadMs, turnMs, image.width(), image.height());
    return 0;
}

int compare(const std::string& self, int runs)
{
    QTemporaryDir folder;
    const std::string photoPath = folder.filePath(QStringLiteral("photo-6000x4000.jpg")).toStdString();
    const std::string thumbnail = folder.filePath(QStringLiteral("tn_%s.jpg")).toStdString();
    const std::string output = folder.filePath(QStringLiteral("output.txt")).toStdString();
    std::printf("Writing a %d x %d test photo (JPEG quality 90) ...\n", kPhotoWidth, kPhotoHeight);
    if (!folder.isValid() || !runChild({self, "--write-photo", photoPath}, output)) {
        std::fprintf(stderr, "The test photo cannot be written.\n");
        return 1;
    }
    const std::vector<std::string> ours = {self, "--prepare", photoPath};
    const std::vector<std::string> vips = {"vipsthumbnail", "-s", "1200", photoPath, "-o", thumbnail};

    Series oursSeries, vipsSeries;
    std::vector<double> loadMs, turnMs;
    // One unmeasured run of each first, so both find the file and their libraries in the cache.
    for (int i = -1; i < runs; ++i) {
        const std::optional<ChildRun> a = runChild(ours, output);
        const std::optional<ChildRun> b = runChild(vips, output);
        if (!a || !b) {
            std::fprintf(stderr, "%s failed.\n", !a ? "The preparation" : "vipsthumbnail");
            return 1;
        }
        if (i < 0)
            continue;
        oursSeries.add(*a);
        vipsSeries.add(*b);
        double load = 0, turn = 0;
        if (std::sscanf(a->output.c_str(), "%lf %lf", &load, &turn) == 2) {
            loadMs.push_back(load);
            turnMs.push_back(turn);
        }
    }

    const double oursMedian = median(oursSeries.milliseconds);
    const double vipsMedian = median(vipsSeries.milliseconds);
    std::printf("\nPreparing a %d x %d JPEG for a slot, median of %d runs, each a process of its own:\n", kPhotoWidth,
                kPhotoHeight, runs);
    std::printf("  %-38s %8.1f ms   peak %6.1f MB\n", "Kaleoform (decode, reduce, turn)", oursMedian,
                oursSeries.megabytes());
    if (!loadMs.empty())
        std::printf("  %-38s %8.1f ms decode and reduce, %.1f ms turn\n", "  of which in the process", median(loadMs),
                    median(turnMs));
    std::printf("  %-38s %8.1f ms   peak %6.1f MB\n", "vipsthumbnail -s 1200", vipsMedian, vipsSeries.megabytes());
    std::printf("  ratio Kaleoform / vipsthumbnail: %.2f (aim: at most 0.75, peak under 60 MB)\n",
                oursMedian / vipsMedian);
    rusage own{};
    getrusage(RUSAGE_SELF, &own);
    std::printf("  (a peak at or below this launcher's own %.1f MB is the launcher's)\n", own.ru_maxrss / 1024.0);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc == 3 && std::string(argv[1]) == "--prepare")
        return prepareOnce(QString::fromLocal8Bit(argv[2]));
    if (argc == 3 && std::string(argv[1]) == "--write-photo")
        return writeTestPhoto(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    return compare(QCoreApplication::applicationFilePath().toStdString(), runs);
}
