// SPDX-License-Identifier: GPL-2.0-or-later
// Re-arranging and redrawing the page preview of the main window with four photos, at the
// window's design size and at the size it has maximised on a 1920 × 1080 screen, and the time
// from the start of the program to its first painted window.
//
//   preview_benchmark [runs]             all figures (default 15 runs)
//   preview_benchmark --first-paint T DIR  shows the main window as the program does, with DIR as
//                                        its program folder, prints a line once the window has
//                                        been painted and ends at once
//   preview_benchmark --first-paint-empty T  the same with an empty window, for comparison
//   preview_benchmark --first-paint-text T   the same with a window that shows one line of text
//                                        in the program's font, set up as the program sets up
//                                        its text: what any window with text pays
//
// Each start is a process of its own, timed from its spawning (T, in nanoseconds of the
// steady clock, which all processes share) until its line arrives; its processor time (user
// and system) is reported beside it, as a loaded machine stretches the wall-clock time. The
// line names when the start passed each stage, so that the figures show what the first paint
// waits for.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "BenchFigures.h"
#include "app/Form1.h"
#include "app/ProgramApplication.h"
#include "layout/PagePreview.h"
#include "platform/base/ProgramVersion.h"
#include "platform/dialogs/QtDialogs.h"
#include "platform/pictures/SystemClipboard.h"
#include "platform/printing/QtPrinterSurface.h"
#include "platform/scanning/SaneScanner.h"
#include "platform/widgets/EarlyFontConfiguration.h"
#include "sources/PictureTurn.h"

extern char** environ;

namespace {

using BenchFigures::Clock;
using BenchFigures::median;
using BenchFigures::millisecondsSince;

// A maximised window on a 1920 × 1080 screen, less a title bar.
constexpr QSize kMaximisedWindow(1920, 1050);
constexpr QSize kPhotoSize(1200, 900);
constexpr int kFirstPaintTimeoutMs = 30000;

// The stages of a start, in the order they pass.
enum Stage { MainEntered, ApplicationReady, WindowBuilt, Shown, Painted, kStageCount };
const char* const kStageNames[kStageCount] = {"main() entered (libraries loaded)", "QApplication, font, translations",
                                              "window built", "window shown", "first paint"};

// In a start being measured: when it was spawned and passed each stage.
struct StartStages {
    Clock::time_point spawned;
    Clock::time_point at[kStageCount];

    void pass(Stage stage) { at[stage] = Clock::now(); }
};
StartStages startStages;

// The main window with the services main() gives it.
struct ProgramWindow {
    explicit ProgramWindow(const QString& programFolder)
        : printerSurface(printer)
        , window({ProgramFolders::inOneFolder(programFolder), dialogs, printerSurface, clipboard, scanner,
                  programFolder, &printer})
    {
        dialogs.setParentWidget(&window);
        scanner.setOwner(&window);
    }

    ProgramPrinter printer;
    QtPrinterSurface printerSurface;
    SystemClipboard clipboard;
    QtDialogs dialogs;
    SaneScanner scanner;
    Form1 window;
};

// Reports the first paint of the window, after the whole window has been painted and flushed.
class FirstPaintReport : public QObject {
public:
    explicit FirstPaintReport(const QWidget& window)
        : m_window(window)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto* widget = qobject_cast<const QWidget*>(watched);
        if (!m_seen && event->type() == QEvent::Paint && widget && widget->window() == &m_window) {
            m_seen = true;
            startStages.pass(Painted);
            QTimer::singleShot(0, [] {
                std::printf("painted");
                for (const Clock::time_point at : startStages.at)
                    std::printf(" %.2f", std::chrono::duration<double, std::milli>(at - startStages.spawned).count());
                std::printf("\n");
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    const QWidget& m_window;
    bool m_seen = false;
};

int showUntilFirstPaint(QApplication& application, const QString& programFolder,
                        EarlyFontConfiguration& fontConfiguration)
{
    ProgramApplication::prepare(application);
    fontConfiguration.waitUntilRead();
    startStages.pass(ApplicationReady);
    ProgramWindow program(programFolder);
    startStages.pass(WindowBuilt);
    FirstPaintReport report(program.window);
    application.installEventFilter(&report);
    ProgramApplication::giveIconAfterFirstPaint(program.window);
    program.window.show();
    startStages.pass(Shown);
    return application.exec();
}

// An empty main window, or with `fontConfiguration` one that shows a line of text in the
// program's font.
int showPlainUntilFirstPaint(QApplication& application, EarlyFontConfiguration* fontConfiguration)
{
    if (fontConfiguration) {
        ProgramApplication::prepare(application);
        fontConfiguration->waitUntilRead();
    }
    startStages.pass(ApplicationReady);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Kaleoform V" KALEOFORM_VERSION));
    window.resize(477, 520); // the main window's first size
    if (fontConfiguration)
        window.setCentralWidget(new QLabel(QStringLiteral("Bilder öffnen, einfügen oder einlesen: Format wählen, "
                                                          "drehen, Vorschau ansehen und drucken."),
                                           &window));
    startStages.pass(WindowBuilt);
    FirstPaintReport report(window);
    application.installEventFilter(&report);
    window.show();
    startStages.pass(Shown);
    return application.exec();
}

struct Start {
    double milliseconds = 0;
    double processorMilliseconds = 0;
    long maxRssKilobytes = 0;
    double stageMilliseconds[kStageCount] = {}; // since the spawning
};

double milliseconds(const timeval& time)
{
    return time.tv_sec * 1000.0 + time.tv_usec / 1000.0;
}

// Spawns `self` in the mode `extraArguments` begin with, handing it the time of its spawning
// before the mode's own arguments, and times it until its line arrives.
std::optional<Start> timeOneStart(const std::string& self, const std::vector<std::string>& extraArguments)
{
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    const Clock::time_point start = Clock::now();
    std::vector<std::string> arguments
        = {self, extraArguments.front(), std::to_string(std::chrono::nanoseconds(start.time_since_epoch()).count())};
    arguments.insert(arguments.end(), extraArguments.begin() + 1, extraArguments.end());
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        return std::nullopt;
    }
    pollfd wanted{pipeEnds[0], POLLIN, 0};
    char line[256] = {};
    const bool arrived = poll(&wanted, 1, kFirstPaintTimeoutMs) == 1 && read(pipeEnds[0], line, sizeof line - 1) > 0;
    const double milliseconds = millisecondsSince(start);
    close(pipeEnds[0]);
    if (!arrived)
        kill(pid, SIGKILL);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (!arrived || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    Start measured{milliseconds, ::milliseconds(usage.ru_utime) + ::milliseconds(usage.ru_stime), usage.ru_maxrss, {}};
    std::istringstream stages(line);
    std::string word;
    stages >> word;
    for (double& stage : measured.stageMilliseconds)
        stages >> stage;
    return measured;
}

// A photo-like picture: colour gradients with grain, and a corner of fine checkerboard.
QImage photo(int seed)
{
    QImage image(kPhotoSize, QImage::Format_RGB32);
    QRandomGenerator random{quint32(seed)};
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int grain = int(random.bounded(17)) - 8;
            if (x < 200 && y < 200) {
                line[x] = (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
                continue;
            }
            const int r = std::clamp(30 * seed + x * 150 / image.width() + grain, 0, 255);
            const int g = std::clamp(60 + y * 160 / image.height() + grain, 0, 255);
            const int b = std::clamp(220 - (x + y) * 150 / (image.width() + image.height()) + grain, 0, 255);
            line[x] = qRgb(r, g, b);
        }
    }
    return image;
}

// Slots 1 … 4 with a photo each, as loading leaves them, with the aspect kept.
constexpr int kFormats[] = {3, 4, 9, 5}; // 9cm x 13cm, 10cm x10cm, 7cm x 10cm, 10cm x 13cm

void fillFourSlots(Form1& window)
{
    for (int k = 1; k <= Form1::kSlotCount; ++k) {
        const Picture loaded = Picture::fromImage(photo(k));
        window.page().takePicture(k, QStringLiteral("/bilder/foto%1.jpg").arg(k), loaded,
                                  Picture::fromImage(turnCounterClockwise(loaded.image, nullptr)));
        window.page().setOptions(k, {1, 0, 0, SlotOptions::onlyFormat(kFormats[k - 1])});
    }
    window.ShowCurrentSlot();
}

// Lets the window system's answers arrive (a resize is confirmed asynchronously) and the
// window repaint, for `milliseconds`.
void settle(int milliseconds)
{
    const Clock::time_point start = Clock::now();
    while (millisecondsSince(start) < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

bool resizeWindow(Form1& window, QSize size)
{
    window.setFixedSize(size);
    settle(150);
    return window.size() == size;
}

// Wall-clock and processor time of one measured step.
struct Timing {
    double wall = 0;
    double processor = 0;
};

double processorMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
}

template <typename Step> Timing timed(Step step)
{
    const Clock::time_point start = Clock::now();
    const double processorStart = processorMilliseconds();
    step();
    return {millisecondsSince(start), processorMilliseconds() - processorStart};
}

// One press of Command3 (the arrangement and the drawing of the page preview) until the
// preview is painted and no event is left.
void arrangeAndPaint(Form1& window)
{
    window.Command3_Click();
    window.Picture1().repaint();
    QCoreApplication::processEvents();
}

// For comparison: painting the frames with the painter scaling every picture afresh.
void paintScalingEachTime(const PagePreview& preview, QImage& canvas)
{
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int k = 1; k <= PagePreview::kSlotCount; ++k) {
        const SlotFrame& frame = *preview.slotFrame(k);
        const QRect box = frame.rect().toPixels().translated(PagePreview::kBorderPixels, PagePreview::kBorderPixels);
        if (!frame.hasDrawing() || box.isEmpty())
            continue;
        painter.save();
        painter.setClipRect(box);
        painter.translate(box.topLeft());
        painter.scale(box.width() / frame.width(), box.height() / frame.height());
        painter.drawImage(frame.pictureRect(), frame.picture());
        painter.restore();
    }
}

struct Series {
    std::vector<double> wall, processor;

    void add(const Timing& timing)
    {
        wall.push_back(timing.wall);
        processor.push_back(timing.processor);
    }
};

enum Measure { Arranged, FirstAfterResize, Repainted, ScaledEachPaint, kMeasureCount };
const char* const kMeasureNames[kMeasureCount] = {"re-arrange and redraw", "the same, first after a resize",
                                                  "repaint only", "for comparison: scaling at each paint"};

struct SizeFigures {
    const char* name;
    QSize window;
    QSize preview;
    Series series[kMeasureCount];
};

bool allFourPlaced(const Form1& window)
{
    for (int k = 1; k <= Form1::kSlotCount; ++k)
        if (window.arrangement().slot(k).outcome != SlotOutcome::Placed)
            return false;
    return true;
}

QString dimensions(QSize size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

void printPreviewFigures(const SizeFigures (&sizes)[2], int runs)
{
    std::printf("Page preview with four %d x %d photos (9x13, 10x10, 7x10, 10x13, aspect kept), platform %s,\n"
                "median of %d runs, wall-clock ms (processor ms):\n",
                kPhotoSize.width(), kPhotoSize.height(), qPrintable(QGuiApplication::platformName()), runs);
    std::printf("  %-38s", "");
    for (const SizeFigures& size : sizes)
        std::printf(" %-11s %-10s", size.name, qPrintable(dimensions(size.window)));
    std::printf("\n  %-38s", "");
    for (const SizeFigures& size : sizes)
        std::printf(" %-22s", qPrintable(QStringLiteral("preview ") + dimensions(size.preview)));
    std::printf("\n");
    for (int m = 0; m < kMeasureCount; ++m) {
        std::printf("  %-38s", kMeasureNames[m]);
        for (const SizeFigures& size : sizes)
            std::printf(" %8.2f (%8.2f)     ", median(size.series[m].wall), median(size.series[m].processor));
        std::printf("\n");
    }
    std::printf("  aim: re-arrange and redraw under 3 ms\n\n");
}

// Starts the program, an empty window and a window with one line of text, each in a process of
// its own, until their first paint.
bool measureStarts(const std::string& self, const std::string& programFolder, int runs)
{
    struct StartSeries {
        const char* name;
        std::vector<std::string> arguments;
        std::vector<double> wall, processor;
        long maxRssKilobytes = 0;
        std::vector<double> stages[kStageCount];
    };
    StartSeries series[] = {{"Kaleoform", {"--first-paint", programFolder}, {}, {}, 0, {}},
                            {"an empty Qt main window", {"--first-paint-empty"}, {}, {}, 0, {}},
                            {"one line of text", {"--first-paint-text"}, {}, {}, 0, {}}};
    // One unmeasured start of each first: it finds the libraries in the cache and writes the
    // settings file, which later starts read.
    for (int run = -1; run < runs; ++run) {
        for (StartSeries& s : series) {
            const std::optional<Start> start = timeOneStart(self, s.arguments);
            if (!start) {
                std::fprintf(stderr, "%s did not paint its window within %d s.\n", s.name, kFirstPaintTimeoutMs / 1000);
                return false;
            }
            if (run < 0)
                continue;
            s.wall.push_back(start->milliseconds);
            s.processor.push_back(start->processorMilliseconds);
            s.maxRssKilobytes = std::max(s.maxRssKilobytes, start->maxRssKilobytes);
            for (int stage = 0; stage < kStageCount; ++stage)
                s.stages[stage].push_back(start->stageMilliseconds[stage]);
        }
    }
    std::printf("Start to first painted window, median of %d starts (aim: under 200 ms):\n", runs);
    for (const StartSeries& s : series)
        std::printf("  %-24s %7.1f ms   processor %6.1f ms   peak %5.1f MB\n", s.name, median(s.wall),
                    median(s.processor), s.maxRssKilobytes / 1024.0);
    std::printf("  ratio %.2f\n", median(series[0].wall) / median(series[1].wall));
    std::printf("  (against a window with one line of text in the program's font: %.2f)\n",
                median(series[0].wall) / median(series[2].wall));
    std::printf("  stages passed, median ms since spawning: %10s %24s %18s\n", series[0].name, series[1].name,
                series[2].name);
    for (int stage = 0; stage < kStageCount; ++stage)
        std::printf("    %-38s %10.1f %24.1f %18.1f\n", kStageNames[stage], median(series[0].stages[stage]),
                    median(series[1].stages[stage]), median(series[2].stages[stage]));
    rusage own{};
    getrusage(RUSAGE_SELF, &own);
    std::printf("  (a peak at or below this launcher's own %.1f MB is the launcher's)\n\n", own.ru_maxrss / 1024.0);
    return true;
}

bool measurePreview(const QString& programFolder, int runs)
{
    SizeFigures sizes[2] = {{"design size", {}, {}, {}}, {"maximised", kMaximisedWindow, {}, {}}};
    {
        ProgramWindow program(programFolder);
        Form1& window = program.window;
        // Command3 is pressed here, not by Timer1 after each resize, so that the first
        // arrangement at a new size is the one measured.
        window.Timer1().blockSignals(true);
        window.show();
        settle(150);
        fillFourSlots(window);
        settle(150);
        sizes[0].window = window.size();
        for (int run = -1; run < runs; ++run) {
            for (SizeFigures& size : sizes) {
                if (!resizeWindow(window, size.window)) {
                    std::fprintf(stderr, "The window did not take the size %dx%d.\n", size.window.width(),
                                 size.window.height());
                    return false;
                }
                const Timing first = timed([&] { arrangeAndPaint(window); });
                const Timing again = timed([&] { arrangeAndPaint(window); });
                if (!allFourPlaced(window)) {
                    std::fprintf(stderr, "The four photos were not all placed.\n");
                    return false;
                }
                QImage canvas(window.Picture1().size(), QImage::Format_RGB32);
                const Timing repainted = timed([&] { window.Picture1().repaint(); });
                const Timing scaledEachPaint = timed([&] { paintScalingEachTime(window.Picture1(), canvas); });
                if (run < 0)
                    continue; // an unmeasured round first
                size.preview = window.Picture1().size();
                size.series[Arranged].add(again);
                size.series[FirstAfterResize].add(first);
                size.series[Repainted].add(repainted);
                size.series[ScaledEachPaint].add(scaledEachPaint);
            }
        }
    }
    printPreviewFigures(sizes, runs);
    return true;
}

int measure(QApplication& application, const std::string& self, int runs)
{
    QTemporaryDir folder;
    if (!folder.isValid())
        return 1;
    // The starts first, while this launcher is still small: a child's peak memory counts from
    // its parent's.
    if (!measureStarts(self, folder.path().toStdString(), runs))
        return 1;
    ProgramApplication::prepare(application);
    const bool measured = measurePreview(folder.path(), runs);
    double load[3] = {};
    if (getloadavg(load, 3) == 3)
        std::printf("(load average %.1f on %d processors while measuring)\n", load[0], QThread::idealThreadCount());
    return measured ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    startStages.pass(MainEntered);
    const bool timedStart = argc >= 3 && std::string(argv[1]).starts_with("--first-paint");
    const bool timedProgramStart = timedStart && argc == 4 && std::string(argv[1]) == "--first-paint";
    const bool timedTextStart = timedStart && argc == 3 && std::string(argv[1]) == "--first-paint-text";
    // The program reads the font configuration while its application starts.
    std::optional<EarlyFontConfiguration> fontConfiguration;
    if (timedProgramStart || timedTextStart)
        fontConfiguration.emplace();
    QApplication application(argc, argv);
    if (timedStart)
        startStages.spawned = Clock::time_point(std::chrono::nanoseconds(std::stoll(argv[2])));
    if (timedProgramStart)
        return showUntilFirstPaint(application, QString::fromLocal8Bit(argv[3]), *fontConfiguration);
    if (timedStart && argc == 3 && std::string(argv[1]) == "--first-paint-empty")
        return showPlainUntilFirstPaint(application, nullptr);
    if (timedTextStart)
        return showPlainUntilFirstPaint(application, &*fontConfiguration);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    return measure(application, QCoreApplication::applicationFilePath().toStdString(), runs);
}
