// SPDX-License-Identifier: GPL-2.0-or-later
// The whole-page and passport windows print on the cups-pdf test queues (see CupsTestQueue.h):
// the margin-free one and the one whose printer cannot reach the sheet's edges. Both sheets
// come out with every picture at the same centimetres from the sheet's edge.

#include <QPrinter>

#include <gtest/gtest.h>

#include <memory>

#include "CupsTestQueue.h"
#include "FakeDialogs.h"
#include "FakeModeWindowLink.h"
#include "PageCheck.h"
#include "Poppler.h"
#include "QtPrinting.h"
#include "modes/frmGanzeSeite.h"
#include "modes/frmPassbild.h"
#include "platform/printing/ProgramPrinter.h"
#include "platform/printing/QtPrinterSurface.h"

namespace {

constexpr int kDotsPerInch = 254; // 10 pixels per millimetre

Picture solid(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    return Picture::fromImage(image);
}

class ModesOnCupsQueue : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString whyNot;
        const std::optional<CupsTestQueue::Queue> found = CupsTestQueue::fromEnvironment(&whyNot);
        if (!found)
            GTEST_SKIP() << whyNot.toStdString();
        if (CupsTestQueue::marginQueueName().isEmpty())
            GTEST_SKIP() << "no queue with margins: scripts/cups-test-queue start names it";
        queues = {found->name, CupsTestQueue::marginQueueName()};
        outFolder = found->outFolder;
        mainWindow.loaded = solid(QSize(300, 600));
        mainWindow.turned = solid(QSize(600, 300));
    }

    // Opens the window on the queue, prints with the given answers and rasterises what came out.
    template <typename Window> QImage printOn(const QString& queue, CurrentPicture::Options options, int yesAnswers)
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setPrinterName(queue);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setDocName(QStringLiteral("Kaleoform-Test"));
        ProgramPrinter programPrinter(printer);
        QtPrinterSurface surface(programPrinter);
        mainWindow.current = options;
        Window window(ModeWindow::Services{mainWindow, mainWindow, dialogs, surface, &programPrinter, nullptr});
        window.show();
        window.Werte_Übernehmen();
        const QSet<QString> before = CupsTestQueue::pdfFilesIn(outFolder);
        for (int i = 0; i < yesAnswers; ++i)
            dialogs.queueAnswer(Dialogs::Answer::Yes);
        window.cmdStart_Click();
        const QString pdf = CupsTestQueue::waitForNewPdf(outFolder, before, 60000);
        EXPECT_FALSE(pdf.isEmpty()) << "cups-pdf wrote no PDF within 60 s";
        QString error;
        const QImage page = Poppler::rasterise(pdf, kDotsPerInch, &error);
        EXPECT_FALSE(page.isNull()) << error.toStdString();
        return page;
    }

    std::vector<QString> queues;
    QString outFolder;
    FakeMainWindow mainWindow;
    FakeDialogs dialogs;
};

TEST_F(ModesOnCupsQueue, the_whole_page_lands_at_the_same_centimetres_with_and_without_margins)
{
    for (const QString& queue : queues) {
        SCOPED_TRACE(queue.toStdString());
        const std::size_t shown = dialogs.messages().size();
        const QImage page = printOn<frmGanzeSeite>(queue, {.keepAspect = 1, .cutMarks = 1, .rotate = 0}, 1);
        ASSERT_FALSE(page.isNull());
        ASSERT_EQ(dialogs.messages().size(), shown + 1) << "no question about margins, no error";
        // The landscape sheet arrives turned onto an upright page: its left edge at the bottom.
        // 9 × 18 cm at 10.35 cm across and 1.5 cm down the landscape sheet.
        const QRectF landscape(103.5, 15, 90, 180);
        const QRectF upright(landscape.top(), 297 - landscape.right(), landscape.height(), landscape.width());
        const QRect red = PageCheck::boundingBox(page, PageCheck::isRed);
        ASSERT_FALSE(red.isEmpty());
        PageCheck::expectNearMm(PageCheck::toMillimetres(red, kDotsPerInch), upright, "picture");
        // The marks reach 6 mm beyond the picture on every side.
        const QRect dark = PageCheck::boundingBox(page, PageCheck::isDark);
        PageCheck::expectNearMm(PageCheck::toMillimetres(dark, kDotsPerInch), upright.adjusted(-6, -6, 6, 6),
                                "cut marks");
    }
}

TEST_F(ModesOnCupsQueue, the_passport_sheet_lands_at_the_same_centimetres_after_the_question_about_the_top_row)
{
    const double columns[] = {15, 53, 91, 129, 167};
    const double rows[] = {1, 50, 99, 148, 197, 246};
    for (const QString& queue : queues) {
        SCOPED_TRACE(queue.toStdString());
        const bool withMargins = queue != queues.front();
        // The first row stands 1 mm below the top edge, 2.5 mm into the 3.5 mm margin.
        mainWindow.loaded = solid(QSize(330, 440));
        const std::size_t shown = dialogs.messages().size();
        const QImage page
            = printOn<frmPassbild>(queue, {.keepAspect = 1, .cutMarks = 0, .rotate = 0}, withMargins ? 2 : 1);
        ASSERT_FALSE(page.isNull());
        ASSERT_EQ(dialogs.messages().size(), shown + (withMargins ? 2 : 1));
        if (withMargins) {
            EXPECT_EQ(dialogs.messages().back().title, "Druckbereich");
            EXPECT_TRUE(dialogs.messages().back().text.contains(QStringLiteral("Passbilder Nr. 1 bis 5: oben 2,5 mm")))
                << dialogs.messages().back().text.toStdString();
        }
        const QRect red = PageCheck::boundingBox(page, PageCheck::isRed);
        ASSERT_FALSE(red.isEmpty());
        // The whole block of 30 photos, from the first photo's corner to the last one's.
        PageCheck::expectNearMm(PageCheck::toMillimetres(red, kDotsPerInch),
                                QRectF(QPointF(columns[0], rows[0]), QPointF(columns[4] + 33, rows[5] + 44)),
                                "all photos");
    }
}

} // namespace
