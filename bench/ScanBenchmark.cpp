// SPDX-License-Identifier: GPL-2.0-or-later
// The time from "Einlesen" in the scan window to the routing window showing the picture, for an
// A4 page at 300 dpi from SANE's virtual test device (colour pattern), through the program's own
// main window, scanner and routing window.
//
//   scan_benchmark [runs]   (default 5)
//
// The scanner library is given a configuration of its own in a temporary folder (SANE_CONFIG_DIR),
// so no scanner of the machine is driven. Each run is timed from the click on "Einlesen" until
// the routing window has the converted picture, and until the scan has ended (the scan window
// closes, the BMP file written); the search for the device before it is not part of the figures.
// The end of the scan is seen by polling the event loop, so where the routing window follows in
// the same turn of the loop both figures are the same.

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "BenchFigures.h"
#include "app/Form1.h"
#include "platform/base/ProgramFolders.h"
#include "platform/dialogs/QtDialogs.h"
#include "platform/pictures/SystemClipboard.h"
#include "platform/printing/QtPrinterSurface.h"
#include "platform/scanning/SaneScanner.h"
#include "platform/scanning/ScanWindow.h"
#include "sources/frmtwain.h"

namespace {

using BenchFigures::Clock;
using BenchFigures::median;
using BenchFigures::millisecondsSince;

constexpr int kDotsPerInch = 300;
constexpr int kWaitMs = 120000;

// One virtual colour device with an A4 page (210 mm × 297 mm).
const char* const kTestConfig = R"(number_of_devices 1
mode Color
depth 8
hand-scanner false
three-pass false
resolution_min 1.0
resolution_max 1200.0
resolution_quant 1.0
resolution 300.0
test-picture "Color pattern"
read-limit false
read-delay false
select-fd true
geometry_min 0.0
geometry_max 300.0
geometry_quant 1.0
tl_x 0.0
tl_y 0.0
br_x 210.0
br_y 297.0
)";

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool waitFor(const std::function<bool()>& condition)
{
    const QDeadlineTimer deadline(kWaitMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const int runs = argc > 1 ? std::atoi(argv[1]) : 5;
    QTemporaryDir saneConfig;
    QTemporaryDir programFolder;
    QTemporaryDir scanFolder;
    if (!saneConfig.isValid() || !programFolder.isValid() || !scanFolder.isValid()
        || !writeFile(saneConfig.filePath(QStringLiteral("dll.conf")), "test\n")
        || !writeFile(saneConfig.filePath(QStringLiteral("test.conf")), kTestConfig)) {
        std::fprintf(stderr, "scan_benchmark: cannot write the scanner configuration\n");
        return 1;
    }
    qputenv("SANE_CONFIG_DIR", QFile::encodeName(saneConfig.path()));

    ProgramPrinter printer;
    QtPrinterSurface printerSurface(printer);
    SystemClipboard clipboard;
    QtDialogs dialogs;
    SaneScanner scanner(nullptr, {}, ScanHelperSetup{QStringLiteral(KALEOFORM_SCAN_HELPER)});
    ProgramFolders folders = ProgramFolders::inOneFolder(programFolder.path());
    folders.scanFolder = scanFolder.path();
    Form1 window({folders, dialogs, printerSurface, clipboard, scanner, programFolder.path(), &printer});
    dialogs.setParentWidget(&window);
    scanner.setOwner(&window);
    window.show();
    window.Form_Activate();
    frmtwain& routing = window.frmtwainWindow();
    ScanWindow& scanWindow = scanner.window();

    std::vector<double> scanTimes;
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        window.controls().Command9->click();
        if (!waitFor([&scanWindow] { return scanWindow.isVisible() && scanWindow.cmdEinlesen()->isEnabled(); })) {
            std::fprintf(stderr, "scan_benchmark: the scan window did not get ready\n");
            return 1;
        }
        scanWindow.cboAuflösung()->setCurrentIndex(scanWindow.cboAuflösung()->findData(kDotsPerInch));
        const Clock::time_point clicked = Clock::now();
        scanWindow.cmdEinlesen()->click();
        if (!waitFor([&scanWindow] { return !scanWindow.isVisible(); })) {
            std::fprintf(stderr, "scan_benchmark: the scan did not end\n");
            return 1;
        }
        scanTimes.push_back(millisecondsSince(clicked));
        if (!waitFor([&routing] { return !routing.previewPicture().isEmpty(); })) {
            std::fprintf(stderr, "scan_benchmark: no picture reached the routing window\n");
            return 1;
        }
        times.push_back(millisecondsSince(clicked));
        const QSize scanned = routing.previewPicture().image.size();
        std::printf("run %d (%dx%d pixels): scan ended after %.0f ms, routing window after %.0f ms\n", run + 1,
                    scanned.width(), scanned.height(), scanTimes.back(), times.back());
        std::fflush(stdout);
        routing.optAbbruch()->setChecked(true);
        routing.cmdOk_Click();
    }
    std::printf("A4 at %d dpi, median of %d runs: \"Einlesen\" to the end of the scan %.0f ms, to the routing "
                "window %.0f ms\n",
                kDotsPerInch, runs, median(scanTimes), median(times));
    return 0;
}
