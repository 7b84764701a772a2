// SPDX-License-Identifier: GPL-2.0-or-later
// Loads hostile picture files the way the open step does (decoded reduced to the slot's size,
// PicturePreparation::preparedSize) and prints, for each, whether it loaded or was refused, the
// time it took and the peak memory of the process. Each file is loaded by a process of its own;
// one still running after a minute is killed. The files are made here: decompression bombs
// (progressive and baseline JPEG, GIF, run-length BMP), many-record EMF and WMF files, pattern
// brushes and StretchDIB floods, and a large honest scan for comparison. Each metafile is then
// also printed the way the whole-page print does: drawn again from its file at 300 pixels per
// inch for the 26.7 x 18 cm box (SharperPicture), which must stay within the same aim.
//
//   hostile_files_benchmark                    writes the files into a temporary folder, loads each
//   hostile_files_benchmark --write NAME FILE  writes one of the files
//   hostile_files_benchmark --load FILE        one load, printing its outcome
//   hostile_files_benchmark --print FILE       one load and the whole-page print's read again
//
// Linux hands a process's peak memory on through exec, so the launching process keeps itself
// small: the files are written by children too.

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <sys/resource.h>

#include "BenchFigures.h"
#include "ChildProcess.h"
#include "HostileBitmaps.h"
#include "HostileMetafiles.h"
#include "MetafileFixture.h"
#include "platform/pictures/PictureFile.h"
#include "platform/pictures/SharperPicture.h"
#include "sources/PicturePreparation.h"

using namespace Bench;

namespace {

constexpr double kAimMilliseconds = 2000;
constexpr double kAimMegabytes = 300;
constexpr int kKillAfterMilliseconds = 60000;

// The whole-page print's box, 26.7 x 18 cm, in twips.
const QSizeF kWholePageTwips(26.7 / 2.54 * 1440, 18 / 2.54 * 1440);

int loadOnce(const QString& path, bool print)
{
    QSize prepared;
    const PictureLoadResult loaded = loadPicture(path, [&prepared](QSize natural) {
        prepared = PicturePreparation::preparedSize(natural);
        return prepared;
    });
    if (!loaded.picture) {
        std::printf("refused: %s\n", qPrintable(loaded.error));
        return 0;
    }
    std::printf("loaded %d x %d", loaded.picture->image.width(), loaded.picture->image.height());
    if (print) {
        const QSize printed
            = SharperPicture::forPrinting(*loaded.picture, *loaded.picture, false, kWholePageTwips).image.size();
        std::printf(", printed %d x %d", printed.width(), printed.height());
    }
    std::printf("\n");
    return 0;
}

bool isMetafile(const char* name)
{
    const QString file = QString::fromLatin1(name);
    return file.endsWith(QLatin1String(".wmf")) || file.endsWith(QLatin1String(".emf"));
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return !bytes.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

struct HostileFile {
    const char* name;
    const char* what;
    std::function<bool(const QString&)> write;
};

std::function<bool(const QString&)> bytes(std::function<QByteArray()> make)
{
    return [make](const QString& path) { return writeFile(path, make()); };
}

// An honest 600 dpi scan of an A4 page, 5000 x 7100 pixels, as an uncompressed BMP.
bool writeScan(const QString& path)
{
    QImage page(5000, 7100, QImage::Format_RGB32);
    page.fill(QColor(250, 248, 240));
    return writeFile(path, HostileBitmaps::uncompressedBmp(page, 24, false));
}

std::vector<HostileFile> hostileFiles()
{
    using namespace HostileBitmaps;
    using namespace HostileMetafiles;
    return {
        {"progressive-30000.jpg", "progressive JPEG claiming 30000 x 30000", bytes([] {
             return jpegClaiming({30000, 30000}, true);
         })},
        {"progressive-46000.jpg", "progressive JPEG claiming 46000 x 46000", bytes([] {
             return jpegClaiming({46000, 46000}, true);
         })},
        {"progressive-7000.jpg", "progressive JPEG claiming 7000 x 5000 (within the limit)", bytes([] {
             return jpegClaiming({7000, 5000}, true);
         })},
        {"baseline-30000.jpg", "baseline JPEG claiming 30000 x 30000", bytes([] {
             return jpegClaiming({30000, 30000}, false);
         })},
        {"baseline-65000.jpg", "baseline JPEG claiming 65000 x 65000", bytes([] {
             return jpegClaiming({65000, 65000}, false);
         })},
        {"bomb-16000.gif", "GIF of 35 bytes claiming 16000 x 16000", bytes([] {
             return gifClaiming({16000, 16000});
         })},
        {"bomb-5600.gif", "GIF of 35 bytes claiming 5600 x 5600 (within the limit)", bytes([] {
             return gifClaiming({5600, 5600});
         })},
        {"bomb-16000.bmp", "RLE8 BMP of 1 KB claiming 16000 x 16000", bytes([] {
             return rle8BmpClaiming({16000, 16000});
         })},
        {"bomb-5600.bmp", "RLE8 BMP of 1 KB claiming 5600 x 5600 (within the limit)", bytes([] {
             return rle8BmpClaiming({5600, 5600});
         })},
        {"scan-600dpi.bmp", "honest A4 scan at 600 dpi, 5000 x 7100 BMP (106 MB)", writeScan},
        {"ellipses-200000.emf", "EMF of 200,000 ellipses, each a quarter of the picture",
         bytes([] { return emfEllipses(200000, true); })},
        {"ellipses-1000000.emf", "EMF of 1,000,000 small ellipses", bytes([] { return emfEllipses(1000000, false); })},
        {"savedc-4000000.emf", "EMF of 4,000,000 SaveDC records", bytes([] { return emfSavedStates(4000000); })},
        {"bitmap-30000.emf", "EMF with a StretchDIBits bitmap claiming 30000 x 30000", bytes([] {
             return emfStretchedBitmap({30000, 30000});
         })},
        {"patterns-700.wmf", "WMF of 700 pattern brushes of 2048 x 2048 (RLE8)", bytes([] {
             return wmfPatternBrushes(700, {2048, 2048});
         })},
        {"stretchdib-200.wmf", "WMF of 200 StretchDIBs of 5600 x 5600 (RLE8) into one unit", bytes([] {
             return wmfStretchedBitmaps(200, {5600, 5600});
         })},
        {"exclude-clip-60000.wmf", "WMF of 60,000 excluded clip rectangles",
         [](const QString& path) { return writeRepeatingWmf(RepeatedWmfRecord::ExcludeClipRect, 60000, path); }},
        {"rectangles-60000.wmf", "WMF of 60,000 rectangles over the whole picture",
         [](const QString& path) { return writeRepeatingWmf(RepeatedWmfRecord::WholeRectangle, 60000, path); }},
        {"wide-pen-200.wmf", "WMF of 200 polylines of 8000 points, pen 30000 units wide",
         [](const QString& path) { return writeRepeatingWmf(RepeatedWmfRecord::WidePenPolyline, 200, path); }},
        {"text-100000.wmf", "WMF of 100,000 lines of text", bytes([] { return wmfTextLines(100000); })},
    };
}

int runAll(const std::string& self)
{
    QTemporaryDir folder;
    if (!folder.isValid())
        return 1;
    const std::string output = folder.filePath(QStringLiteral("output.txt")).toStdString();
    std::printf("Hostile files through the loader at a slot's size (at most 1200 pixels on the longer side);\n"
                "each a process of its own. Aim: refused, or loaded within %.0f s and %.0f MB.\n\n",
                kAimMilliseconds / 1000, kAimMegabytes);
    std::printf("%-24s %9s %9s %9s %8s  %s\n", "file", "size", "wall ms", "cpu ms", "peak MB", "outcome");
    bool allWithinAim = true;
    for (const HostileFile& file : hostileFiles()) {
        const std::string path = folder.filePath(QString::fromLatin1(file.name)).toStdString();
        const std::optional<ChildRun> written = runChild({self, "--write", file.name, path}, output);
        if (!written) {
            std::printf("%-24s cannot be written\n", file.name);
            allWithinAim = false;
            continue;
        }
        const double kilobytes = QFileInfo(QString::fromStdString(path)).size() / 1024.0;
        std::vector<const char*> steps = {"--load"};
        if (isMetafile(file.name))
            steps.push_back("--print");
        for (const char* step : steps) {
            const std::optional<ChildRun> run = runChildWithin({self, step, path}, output, kKillAfterMilliseconds);
            if (!run) {
                std::printf("%-24s the loading process did not start\n", file.name);
                return 1;
            }
            const double megabytes = run->maxRssKilobytes / 1024.0;
            // Printing reads the file a second time, after the load: each may take the aim.
            const double aimMilliseconds = kAimMilliseconds * (step == steps.front() ? 1 : 2);
            const bool within = !run->timedOut && run->exitCode == 0 && run->milliseconds <= aimMilliseconds
                && megabytes <= kAimMegabytes;
            allWithinAim = allWithinAim && within;
            const std::string outcome = run->timedOut ? "killed after a minute"
                : run->exitCode != 0                  ? "crashed or failed"
                                                      : run->output;
            std::printf("%-24s %8.0fK %9.0f %9.0f %8.1f  %s%s\n", step == steps.front() ? file.name : "  + print",
                        kilobytes, run->milliseconds, run->cpuMilliseconds, megabytes,
                        within ? "" : "[beyond the aim] ", outcome.c_str());
        }
        QFile::remove(QString::fromStdString(path));
        std::printf("%-24s %s\n", "", file.what);
    }
    rusage own{};
    getrusage(RUSAGE_SELF, &own);
    std::printf("\n%s\n(a peak at or below this launcher's own %.1f MB is the launcher's)\n",
                allWithinAim ? "Every file is refused or loads within the aim." : "Some files are beyond the aim.",
                own.ru_maxrss / 1024.0);
    return 0;
}

int writeOne(const std::string& name, const QString& path)
{
    for (const HostileFile& file : hostileFiles()) {
        if (name == file.name)
            return file.write(path) ? 0 : 1;
    }
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    // Metafile text needs fonts, so every process runs a GUI application, offscreen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc == 3 && (std::string(argv[1]) == "--load" || std::string(argv[1]) == "--print"))
        return loadOnce(QString::fromLocal8Bit(argv[2]), std::string(argv[1]) == "--print");
    if (argc == 4 && std::string(argv[1]) == "--write")
        return writeOne(argv[2], QString::fromLocal8Bit(argv[3]));
    return runAll(QCoreApplication::applicationFilePath().toStdString());
}
