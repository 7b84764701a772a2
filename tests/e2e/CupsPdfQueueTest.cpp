// SPDX-License-Identifier: GPL-2.0-or-later
// Prints through QtPrinterSurface on a real CUPS queue (the native printer path) whose
// cups-pdf backend writes the printed page into a folder (see CupsTestQueue.h); without the
// queue the tests are skipped.

#include <QPrinter>

#include <gtest/gtest.h>

#include <vector>

#include "CupsTestQueue.h"
#include "PageCheck.h"
#include "Poppler.h"
#include "QtPrinting.h"
#include "SilentPrintServer.h"
#include "core/pictures/Picture.h"
#include "platform/printing/QtPrinterSurface.h"

namespace {

using CupsTestQueue::pdfFilesIn;
using CupsTestQueue::runCupsTool;
using CupsTestQueue::waitForNewPdf;

// Prints jobs on the queue that CupsTestQueue::fromEnvironment names and reads back the PDFs
// written into its output folder. The tests cover page size and picture position, the default
// queue taken when a job starts, printing again after a silent server, and the messages for queues
// that refuse a job. Each test first records the PDF files already in the folder. It then waits up
// to 60 s for one new file or checks that none came. redPicture gives every job the same solid red
// 90×60 picture, so PageCheck::isRed can find the printed picture on the rasterised page.
Picture redPicture()
{
    QImage red(90, 60, QImage::Format_RGB32);
    red.fill(Qt::red);
    return Picture::fromImage(red);
}

class CupsPdfQueueTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString whyNot;
        const std::optional<CupsTestQueue::Queue> queue = CupsTestQueue::fromEnvironment(&whyNot);
        // GTEST_SKIP returns from SetUp and no test body runs, so the empty members are never
        // used.
        if (!queue)
            GTEST_SKIP() << whyNot.toStdString();
        m_queue = queue->name;
        m_outFolder = queue->outFolder;

        m_printer.setPrinterName(m_queue);
        // A printer given a queue name must keep the native format; only then does the job go
        // through the queue.
        ASSERT_EQ(m_printer.outputFormat(), QPrinter::NativeFormat);
        ASSERT_EQ(m_printer.printerName(), m_queue);
        m_printer.setPageSize(QPageSize(QPageSize::A4));
        m_printer.setDocName(QStringLiteral("Kaleoform-Test"));
    }

    QString m_queue;
    QString m_outFolder;
    QPrinter m_printer{QPrinter::HighResolution};
};

} // namespace

TEST_F(CupsPdfQueueTest, a_page_printed_on_the_queue_arrives_as_an_a4_pdf_with_the_picture_in_place)
{
    // The folder's PDFs before printing, so the file of this job can be told apart from older
    // ones.
    const QSet<QString> before = pdfFilesIn(m_outFolder);
    QtPrinterSurface surface(m_printer);
    surface.setOrientation(PrinterSurface::Portrait);
    // Twips are 1/1440 inch, so the picture's corner at (2000, 3000) lies about 35.3 mm right of
    // and 52.9 mm below the origin.
    surface.setScaleMode(PrinterSurface::Twips);
    const QRectF pictureTwips(2000, 3000, 4000, 2500);
    surface.drawPicture(redPicture(), pictureTwips.x(), pictureTwips.y(), pictureTwips.width(), pictureTwips.height());
    surface.drawLine(1000, 9000, 8000, 9000, 0, 4);
    // The surface's origin is the corner of the printer's printable area: its minimum margins,
    // whatever (larger) margins the page layout carries besides.
    QPageLayout layout = m_printer.pageLayout();
    layout.setUnits(QPageLayout::Millimeter);
    const QMarginsF printable = layout.minimumMargins();
    QString error;
    // The output folder is searched only after endDocument has sent the job.
    ASSERT_TRUE(surface.endDocument(&error)) << error.toStdString();

    // Returns an empty string when no new PDF appeared within 60000 ms.
    const QString pdf = waitForNewPdf(m_outFolder, before, 60000);
    ASSERT_FALSE(pdf.isEmpty()) << "cups-pdf wrote no PDF into " << m_outFolder.toStdString() << " within 60 s";

    const std::optional<Poppler::PdfInfo> info = Poppler::info(pdf, &error);
    ASSERT_TRUE(info) << error.toStdString();
    EXPECT_EQ(info->pages, 1);
    // 595.28 × 841.89 points is A4: 210 × 297 mm at 72 points per inch.
    EXPECT_NEAR(info->pageSizePoints.width(), 595.28, 1.0);
    EXPECT_NEAR(info->pageSizePoints.height(), 841.89, 1.0);

    // At 254 dots per inch one pixel is exactly 0.1 mm, a third of the 0.3 mm tolerance.
    constexpr int dotsPerInch = 254;
    const QImage page = Poppler::rasterise(pdf, dotsPerInch, &error);
    ASSERT_FALSE(page.isNull()) << error.toStdString();
    const QRect redPixels = PageCheck::boundingBox(page, PageCheck::isRed);
    ASSERT_FALSE(redPixels.isEmpty()) << "the picture is missing from the printed page";
    // The picture's 4000 × 2500 twips come to about 70.6 × 44.1 mm, and its corner is moved by the
    // printable area's left and top margins.
    const QRectF expected = PageCheck::twipsToMillimetres(pictureTwips).translated(printable.left(), printable.top());
    const QRectF actual = PageCheck::toMillimetres(redPixels, dotsPerInch);
    EXPECT_NEAR(actual.left(), expected.left(), 0.3);
    EXPECT_NEAR(actual.top(), expected.top(), 0.3);
    EXPECT_NEAR(actual.width(), expected.width(), 0.3);
    EXPECT_NEAR(actual.height(), expected.height(), 0.3);
}

// A queue that cannot take the job must make the job fail with a message, not lose the page.
// No queue was there to be the default when the printer was made; one set up since is the
// default when the print starts.
TEST_F(CupsPdfQueueTest, a_printer_without_a_queue_takes_the_default_queue_of_the_moment_the_job_starts)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(QString());
    // Set only after the printer was made with an empty name, and kept to the end of the test.
    const CupsTestQueue::DefaultPrinter defaultPrinter(m_queue);
    const QSet<QString> before = pdfFilesIn(m_outFolder);
    QtPrinterSurface surface(printer);
    surface.drawPicture(redPicture(), 2000, 3000, 4000, 2500);
    QString error;
    EXPECT_TRUE(surface.endDocument(&error)) << error.toStdString();
    // After the job the printer names the queue it actually used.
    EXPECT_EQ(printer.printerName(), m_queue);
    EXPECT_FALSE(waitForNewPdf(m_outFolder, before, 60000).isEmpty());
}

// The server stops answering (its daemon hangs) between two prints, then answers again.
TEST_F(CupsPdfQueueTest, a_job_fails_in_time_while_the_server_is_silent_and_prints_once_it_answers_again)
{
    const QSet<QString> before = pdfFilesIn(m_outFolder);
    // This surface carries the one-second server limit, so the print during the silence ends in
    // time.
    QtPrinterSurface surface(m_printer, std::chrono::milliseconds(1000));
    QString error;
    {
        const SilentPrintServer silent;
        ASSERT_TRUE(silent.isListening());
        surface.drawPicture(redPicture(), 2000, 3000, 4000, 2500);
        EXPECT_FALSE(surface.endDocument(&error));
        EXPECT_EQ(error,
                  QStringLiteral("Der Druck konnte nicht gestartet werden: Der Druckserver antwortet nicht. "
                                 "Bitte versuchen Sie es später noch einmal."));
    }
    // The same surface is used again after the failed job, so that failure must leave it able to
    // start a new document.
    surface.drawPicture(redPicture(), 2000, 3000, 4000, 2500);
    EXPECT_TRUE(surface.endDocument(&error)) << error.toStdString();
    EXPECT_FALSE(waitForNewPdf(m_outFolder, before, 60000).isEmpty()) << "the queue did not print again";
    EXPECT_EQ(pdfFilesIn(m_outFolder).size(), before.size() + 1) << "the job of the silent time came out";
}

TEST_F(CupsPdfQueueTest, a_job_the_queue_does_not_take_fails_with_a_german_message)
{
    // Made by the third case and then removed by that case's beforeJob command, so the printer is
    // given a queue that existed when it was chosen.
    const QString removedQueue = QStringLiteral("kaleoform-pdf-removed");
    const struct {
        const char* name;
        std::vector<QStringList> beforeJob;    // after choosing the printer, before drawing
        std::vector<QStringList> whileDrawing; // after the first drawing call
        std::vector<QStringList> atEnd;
        bool onRemovedQueue;
        QString expectedText;
    } cases[] = {
        {"queue rejecting jobs",
         {{QStringLiteral("cupsreject"), m_queue}},
         {},
         {{QStringLiteral("cupsaccept"), m_queue}},
         false,
         QStringLiteral("Der Druck konnte nicht gestartet werden: Der Drucker „%1“ nimmt zurzeit keine "
                        "Druckaufträge an.")},
        {"queue starting to reject jobs while the page is drawn",
         {},
         {{QStringLiteral("cupsreject"), m_queue}},
         {{QStringLiteral("cupsaccept"), m_queue}},
         false,
         QStringLiteral("Der Drucker „%1“ hat den Druckauftrag nicht angenommen.")},
        {"queue removed after it was chosen",
         {{QStringLiteral("lpadmin"), QStringLiteral("-x"), removedQueue}},
         {},
         {},
         true,
         QStringLiteral("Der Druck konnte nicht gestartet werden: Der Drucker „%1“ ist nicht verfügbar.")},
    };
    // In every case the job must fail with the expected text and the output folder must stay
    // unchanged.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QPrinter printer(QPrinter::HighResolution);
        QString target = m_queue;
        if (c.onRemovedQueue) {
            target = removedQueue;
            ASSERT_TRUE(
                runCupsTool({QStringLiteral("lpadmin"), QStringLiteral("-p"), removedQueue, QStringLiteral("-E"),
                             QStringLiteral("-v"), QStringLiteral("ipp://127.0.0.1:9/ipp/print")}));
        }
        printer.setPrinterName(target);
        ASSERT_EQ(printer.printerName(), target);
        const QSet<QString> before = pdfFilesIn(m_outFolder);
        {
            // Declared first in the block, so it is destroyed after the surface and keeps the
            // case's atEnd commands for the whole block.
            CupsTestQueue::CommandsAtEnd restore(c.atEnd);
            for (const QStringList& command : c.beforeJob)
                ASSERT_TRUE(runCupsTool(command));
            QtPrinterSurface surface(printer);
            surface.setOrientation(PrinterSurface::Portrait);
            surface.drawPicture(redPicture(), 2000, 3000, 4000, 2500);
            // The second case's refusal comes between the two drawing calls and expects a
            // different text from a refusal before the first.
            for (const QStringList& command : c.whileDrawing)
                ASSERT_TRUE(runCupsTool(command));
            surface.drawLine(1000, 9000, 8000, 9000, 0, 4);
            QString error;
            EXPECT_FALSE(surface.endDocument(&error));
            // arg fills %1 with the queue the printer was given; in the third case that is the
            // removed queue.
            EXPECT_EQ(error, c.expectedText.arg(target));
        }
        // Compared as sets: the folder must hold exactly the files it held before the case.
        EXPECT_EQ(pdfFilesIn(m_outFolder), before) << "nothing may come out of the queue";
    }

    // The queue takes jobs again once it accepts them: the failures were kept to their jobs.
    // The page must have come out before the test ends, or it lands amid the next test's.
    const QSet<QString> before = pdfFilesIn(m_outFolder);
    // m_printer still names the fixture's queue, which the first two cases set to accept jobs
    // again.
    QtPrinterSurface surface(m_printer);
    surface.drawPicture(redPicture(), 2000, 3000, 4000, 2500);
    QString error;
    EXPECT_TRUE(surface.endDocument(&error)) << error.toStdString();
    EXPECT_FALSE(waitForNewPdf(m_outFolder, before, 60000).isEmpty()) << "the queue did not print again";
}
