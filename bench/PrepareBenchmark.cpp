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
#include <QImageWriter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "BenchFigures.h"
#include "PictureFile.h"
#include "PicturePreparation.h"
#include "PictureTurn.h"

extern char** environ;

namespace {

using BenchFigures::Clock;
using BenchFigures::median;
using BenchFigures::millisecondsSince;

constexpr int kPhotoWidth = 6000;
constexpr int kPhotoHeight = 4000;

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

// A photo-like picture: smooth colour gradients with a little grain, written at quality 90.
bool writeTestPhoto(const QString& path)
{
    QImage photo(kPhotoWidth, kPhotoHeight, QImage::Format_RGB32);
    QRandomGenerator random(2024);
    for (int y = 0; y < photo.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x) {
            const int grain = int(random.bounded(17)) - 8;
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

struct ChildRun {
    double milliseconds = 0;
    long maxRssKilobytes = 0;
    std::string output;
};

// Runs `arguments` with its standard output in `outputFile`; nullopt when it does not start or fails.
std::optional<ChildRun> runChild(const std::vector<std::string>& arguments, const std::string& outputFile)
{
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);

    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return std::nullopt;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid)
        return std::nullopt;
    ChildRun run;
    run.milliseconds = millisecondsSince(start);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    run.maxRssKilobytes = usage.ru_maxrss;
    std::ifstream output(outputFile);
    std::getline(output, run.output);
    return run;
}

struct Series {
    std::vector<double> milliseconds;
    long maxRssKilobytes = 0;

    void add(const ChildRun& run)
    {
        milliseconds.push_back(run.milliseconds);
        maxRssKilobytes = std::max(maxRssKilobytes, run.maxRssKilobytes);
    }
    double megabytes() const { return maxRssKilobytes / 1024.0; }
};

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
    std::printf("\nPreparing a %d x %d JPEG for a slot, median of %d runs, each a process of its own:\n",
                kPhotoWidth, kPhotoHeight, runs);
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
