// Prints through QtPrinterSurface on a real CUPS queue (the native printer path) whose
// cups-pdf backend writes the printed page into a folder. scripts/cups-test-queue starts such
// a queue and names it and its folder in KALEOFORM_TEST_CUPS_QUEUE and KALEOFORM_TEST_CUPS_OUT;
// without them the test is skipped.

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSet>
#include <QThread>

#include <gtest/gtest.h>

#include "PageCheck.h"
#include "Picture.h"
#include "Poppler.h"
#include "QtPrinterSurface.h"
#include "QtPrinting.h"

namespace {

// Returns just the names of the folder's .pdf files, as a set, so the files already there before
// printing can be told apart from the one cups-pdf adds; a folder that does not exist gives an
// empty set.
QSet<QString> pdfFilesIn(const QString& folder)
{
    const QStringList names = QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    return QSet<QString>(names.begin(), names.end());
}

// Waits (bounded) until cups-pdf has written a new PDF that poppler can read.
QString waitForNewPdf(const QString& folder, const QSet<QString>& before, int timeoutMs)
{
    // Polls every 200 ms. A new file that Poppler::info cannot read yet is skipped and tried again
    // on the next pass, so a PDF still being written is not returned half done.
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        for (const QString& name : pdfFilesIn(folder)) {
            if (before.contains(name))
                continue;
            const QString path = QDir(folder).filePath(name);
            QString error;
            if (Poppler::info(path, &error))
                return path;
        }
        QThread::msleep(200);
    }
    // An empty path means the deadline passed with no readable new PDF; the caller asserts on it.
    return {};
}

} // namespace

TEST(CupsPdfQueue, a_page_printed_on_the_queue_arrives_as_an_a4_pdf_with_the_picture_in_place)
{
    const QString queue = qEnvironmentVariable("KALEOFORM_TEST_CUPS_QUEUE");
    const QString outFolder = qEnvironmentVariable("KALEOFORM_TEST_CUPS_OUT");
    // Both variables must be set; if either is empty the test is skipped rather than failed.
    if (queue.isEmpty() || outFolder.isEmpty())
        GTEST_SKIP() << "no cups-pdf test queue: run eval \"$(scripts/cups-test-queue start)\" first";
    if (!QPrinterInfo::availablePrinterNames().contains(queue))
        GTEST_SKIP() << "the CUPS queue " << queue.toStdString() << " does not exist (is its CUPS daemon running?)";

    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(queue);
    // Naming a printer keeps the native format, so the job goes through the CUPS queue and Qt does
    // not write a PDF file itself.
    ASSERT_EQ(printer.outputFormat(), QPrinter::NativeFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(QStringLiteral("Kaleoform-Test"));

    // Taken before printing, so PDFs that earlier runs left in the folder are ignored by the wait
    // below.
    const QSet<QString> before = pdfFilesIn(outFolder);
    QtPrinterSurface surface(printer);
    surface.setOrientation(PrinterSurface::Portrait);
    // Twips are 1/1440 inch, so the picture rectangle is about 35.3, 52.9 mm from the surface
    // origin and 70.6 x 44.1 mm in size, for example 4000 / 1440 * 25.4 = 70.6.
    surface.setScaleMode(PrinterSurface::Twips);
    const QRectF pictureTwips(2000, 3000, 4000, 2500);
    QImage red(90, 60, QImage::Format_RGB32);
    red.fill(Qt::red);
    // The 90 x 60 image is stretched to the twips rectangle, so the check below tests where it
    // lands and how big it is, not its pixel count.
    surface.drawPicture(Picture::fromImage(red), pictureTwips.x(), pictureTwips.y(), pictureTwips.width(),
                        pictureTwips.height());
    // A line well below the picture, at 9000 twips, that is not red and so stays out of the red
    // bounding box.
    surface.drawLine(1000, 9000, 8000, 9000, 0, 4);
    // Where the printer's printable area starts, which is where the surface's origin lies.
    const QMarginsF margins = printer.pageLayout().margins(QPageLayout::Millimeter);
    QString error;
    // Ends the job and sends it to the queue; on failure the error text explains why.
    ASSERT_TRUE(surface.endDocument(&error)) << error.toStdString();

    const QString pdf = waitForNewPdf(outFolder, before, 60000);
    ASSERT_FALSE(pdf.isEmpty()) << "cups-pdf wrote no PDF into " << outFolder.toStdString() << " within 60 s";

    const std::optional<Poppler::PdfInfo> info = Poppler::info(pdf, &error);
    ASSERT_TRUE(info) << error.toStdString();
    EXPECT_EQ(info->pages, 1);
    // 595.28 x 841.89 points is A4, 210 x 297 mm at 72 points per inch, allowed to be off by a
    // point.
    EXPECT_NEAR(info->pageSizePoints.width(), 595.28, 1.0);
    EXPECT_NEAR(info->pageSizePoints.height(), 841.89, 1.0);

    // 254 dots per inch is 10 pixels per millimetre, so the 0.3 mm tolerance is three pixels.
    constexpr int dotsPerInch = 254;
    const QImage page = Poppler::rasterise(pdf, dotsPerInch, &error);
    ASSERT_FALSE(page.isNull()) << error.toStdString();
    const QRect redPixels = PageCheck::boundingBox(page, PageCheck::isRed);
    ASSERT_FALSE(redPixels.isEmpty()) << "the picture is missing from the printed page";
    // The twips rectangle is shifted by the left and top margins because the surface measures from
    // the printable area's corner, not the paper's.
    const QRectF expected =
        PageCheck::twipsToMillimetres(pictureTwips).translated(margins.left(), margins.top());
    const QRectF actual = PageCheck::toMillimetres(redPixels, dotsPerInch);
    EXPECT_NEAR(actual.left(), expected.left(), 0.3);
    EXPECT_NEAR(actual.top(), expected.top(), 0.3);
    EXPECT_NEAR(actual.width(), expected.width(), 0.3);
    EXPECT_NEAR(actual.height(), expected.height(), 0.3);
}
