// SPDX-License-Identifier: GPL-2.0-or-later
// Prints a four-picture page of 24-megapixel photos (6000 x 4000 JPEGs, each in a 9 x 13 cm
// frame) into a PDF file: with every picture fitted and read again from its file at 300 pixels
// per inch, the same filling its frame with the overhang cut off, and fitted from the slots'
// 1200-pixel pictures; prints the time, the memory the print needs beyond what the program held
// before it, and the file size. Every print is a child process of its own; interleaved runs,
// medians.
//
//   print_benchmark [runs]                     the comparison (default 5 runs of each)
//   print_benchmark --print sharp|cropped|held PDF FILE...   one print of the page, with figures
//   print_benchmark --write-photo FILE          writes the test photo

#include <QApplication>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTransform>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "BenchFigures.h"
#include "ChildProcess.h"
#include "core/dialogs/Dialogs.h"
#include "core/layout/Arrangement.h"
#include "core/layout/PrintFormat.h"
#include "core/layout/SlotTable.h"
#include "core/print/PreviewFrames.h"
#include "platform/pictures/PictureFile.h"
#include "platform/printing/ProgramPrinter.h"
#include "platform/printing/QtPrinterSurface.h"
#include "print/PagePrintJob.h"
#include "sources/PicturePreparation.h"

using namespace Bench;

namespace {

using BenchFigures::Clock;
using BenchFigures::median;

// The A4 PDF file has no unprintable margins, so the print job asks nothing; should it ask,
// the benchmark's page is wrong and stops.
class NoQuestions : public Dialogs {
public:
    Answer message(Icon, const QString& title, const QString& text, Buttons) override
    {
        std::fprintf(stderr, "unexpected question %s: %s\n", qPrintable(title), qPrintable(text));
        std::exit(1);
    }
    std::optional<QString> saveFileName(const SaveRequest&) override { return std::nullopt; }
    bool printerSetup(QPrinter&) override { return false; }
};

constexpr double kPreviewWidth = 2121;
constexpr double kPreviewHeight = 3000;

// A line of /proc/self/status in kilobytes, such as VmRSS or VmHWM.
long statusKilobytes(const std::string& key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(key + ":", 0) == 0)
            return std::atol(line.c_str() + key.size() + 1);
    }
    return 0;
}

// Starts counting the peak of the resident memory afresh from now.
void resetPeakMemory()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

enum class PrintMode { Sharp, Cropped, Held };

// The four photos prepared as the open dialog prepares them, in slots 1 to 4 with 9 x 13 cm;
// the page printed; figures: print ms, extra MB, PDF bytes.
int printOnce(PrintMode mode, const QString& pdf, const QStringList& photos)
{
    const bool sharp = mode != PrintMode::Held;
    SlotTable slots;
    for (int k = 1; k <= photos.size(); ++k) {
        const PictureLoadResult loaded
            = loadPicture(photos.at(k - 1), [](QSize natural) { return PicturePreparation::preparedSize(natural); });
        if (!loaded.picture)
            return 1;
        Picture picture = Picture::fromImage(loaded.picture->image);
        if (sharp)
            picture.origin = loaded.picture->origin;
        const Picture turned = Picture::fromImage(picture.image.transformed(QTransform().rotate(-90)));
        slots.takePicture(k, photos.at(k - 1), picture, turned);
        if (mode == PrintMode::Cropped) {
            slots.setOptions(k, {0, 0, 0, SlotOptions::onlyFormat(PrintFormat::k9x13), 1});
            slots.setCropOffset(k, QPointF(0, 0.5));
        } else {
            slots.setOptions(k, {1, 0, 0, SlotOptions::onlyFormat(PrintFormat::k9x13)});
        }
    }
    const Arrangement arrangement = arrangePage(slots.arrangementInputs());
    const PreviewFrames frames = PreviewFrames::fromArrangement(arrangement, kPreviewWidth, kPreviewHeight);

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::A4));
    ProgramPrinter programPrinter(printer);
    QtPrinterSurface surface(programPrinter);
    NoQuestions dialogs;

    resetPeakMemory();
    const long before = statusKilobytes("VmRSS");
    const Clock::time_point start = Clock::now();
    QString error;
    if (!PagePrintJob(surface, dialogs, slots, arrangement, frames, [] {}).PrintPage(&error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    const double ms = BenchFigures::millisecondsSince(start);
    const long extra = statusKilobytes("VmHWM") - before;
    std::printf("%.1f %.1f %lld\n", ms, extra / 1024.0, QFile(pdf).size());
    return 0;
}

struct Figures {
    Series processes;
    std::vector<double> printMs;
    std::vector<double> extraMb;
    double pdfMb = 0;

    bool add(const ChildRun& run)
    {
        double ms = 0, extra = 0;
        long long bytes = 0;
        if (std::sscanf(run.output.c_str(), "%lf %lf %lld", &ms, &extra, &bytes) != 3)
            return false;
        processes.add(run);
        printMs.push_back(ms);
        extraMb.push_back(extra);
        pdfMb = bytes / 1048576.0;
        return true;
    }
    void show(const char* name) const
    {
        double mostExtra = 0;
        for (double extra : extraMb)
            mostExtra = std::max(mostExtra, extra);
        std::printf("  %-34s print %8.1f ms   extra while printing %6.1f MB (most %6.1f)   PDF %5.1f MB   "
                    "process peak %6.1f MB\n",
                    name, median(printMs), median(extraMb), mostExtra, pdfMb, processes.megabytes());
    }
};

int compare(const std::string& self, int runs)
{
    QTemporaryDir folder;
    const std::string output = folder.filePath(QStringLiteral("output.txt")).toStdString();
    std::printf("Writing four %d x %d test photos (JPEG quality 90) ...\n", kPhotoWidth, kPhotoHeight);
    const std::string first = folder.filePath(QStringLiteral("foto1.jpg")).toStdString();
    if (!folder.isValid() || !runChild({self, "--write-photo", first}, output))
        return 1;
    std::vector<std::string> photos{first};
    for (int k = 2; k <= 4; ++k) {
        photos.push_back(folder.filePath(QStringLiteral("foto%1.jpg").arg(k)).toStdString());
        if (!QFile::copy(QString::fromStdString(first), QString::fromStdString(photos.back())))
            return 1;
    }
    const auto command = [&](const char* mode) {
        std::vector<std::string> arguments{self, "--print", mode,
                                           folder.filePath(QStringLiteral("seite.pdf")).toStdString()};
        arguments.insert(arguments.end(), photos.begin(), photos.end());
        return arguments;
    };

    Figures sharp, cropped, held;
    for (int i = -1; i < runs; ++i) {
        const std::optional<ChildRun> a = runChild(command("sharp"), output);
        if (!a || (i >= 0 && !sharp.add(*a)))
            return 1;
        const std::optional<ChildRun> c = runChild(command("cropped"), output);
        if (!c || (i >= 0 && !cropped.add(*c)))
            return 1;
        const std::optional<ChildRun> b = runChild(command("held"), output);
        if (!b || (i >= 0 && !held.add(*b)))
            return 1;
    }
    std::printf("\nPrinting a page of four 24-megapixel photos (9 x 13 cm each) to PDF, median of %d runs:\n", runs);
    sharp.show("read again at 300 pixels per inch");
    cropped.show("the same, filling the frames");
    held.show("the slots' 1200-pixel pictures");
    std::printf("  filling the frames / fitted: %.2f (aim: at most 1.1)\n",
                median(cropped.printMs) / median(sharp.printMs));
    std::printf("  aim: at most about 150 MB extra while printing\n");
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() >= 4 && arguments.at(1) == QLatin1String("--print")) {
        const QString mode = arguments.at(2);
        return printOnce(mode == QLatin1String("sharp")         ? PrintMode::Sharp
                             : mode == QLatin1String("cropped") ? PrintMode::Cropped
                                                                : PrintMode::Held,
                         arguments.at(3), arguments.mid(4));
    }
    if (arguments.size() == 3 && arguments.at(1) == QLatin1String("--write-photo"))
        return writeTestPhoto(arguments.at(2)) ? 0 : 1;
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    return compare(QCoreApplication::applicationFilePath().toStdString(), runs);
}
