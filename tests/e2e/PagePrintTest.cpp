// SPDX-License-Identifier: GPL-2.0-or-later
// The four-picture page composed in the real main app.window and printed through QtPrinterSurface:
// into a PDF file, and on the cups-pdf test queue (see CupsTestQueue.h). The printed page is
// rasterised with poppler and every picture's colour is looked for where the layout puts it.

#include <QCheckBox>
#include <QMenuBar>
#include <QPrinter>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

#include "CupsTestQueue.h"
#include "MainWindowOnPrinter.h"
#include "PageCheck.h"
#include "Poppler.h"
#include "QtPrinting.h"
#include "app/Form1.h"
#include "core/layout/PrintFormat.h"
#include "platform/printing/QtPrinterSurface.h"
#include "platform/widgets/CheckBox.h"
#include "sources/Form6.h"

namespace {

using namespace PrintFormat;

constexpr int kDotsPerInch = 254; // 10 pixels per millimetre
constexpr double kToleranceMm = 0.3;
// The A4 sheet in whole twips, as the printer reports it.
constexpr double kPageWidth = 11906;
constexpr double kPageHeight = 16838;

// A rectangle of the layout in centimetres, where it lands on the A4 sheet in millimetres:
// the frames are stretched onto the printer's full page, c × PW ÷ 21 across, c × PH ÷ 29.7 down.
QRectF sheetMm(double left, double top, double width, double height)
{
    const double across = kPageWidth / 21;
    const double down = kPageHeight / 29.7;
    return PageCheck::twipsToMillimetres(QRectF(left * across, top * down, width * across, height * down));
}

struct SlotPicture {
    QColor colour;
    QSize pixels;
    int format;
    bool keepAspect;
    bool cutMarks;
    QRectF expectedMm; // where the picture lands on the sheet
};

// 9x13, 10x10, 7x10 and 10x13 stand at (1, 1), (10.5, 1), (1, 15) and (10.5, 12). The red 3 : 2
// photo keeps its proportions: turned upright it takes the frame's full 13 cm height and
// leaves white bands beside it. Slots 1 and 3 ask for cut marks.
const std::vector<SlotPicture>& composedPage()
{
    static const std::vector<SlotPicture> page = [] {
        const QRectF frame1 = sheetMm(1, 1, 9, 13);
        const double width1 = frame1.height() * 2 / 3;
        return std::vector<SlotPicture>{
            {Qt::red,
             {288, 192},
             k9x13,
             true,
             true,
             {frame1.center().x() - width1 / 2, frame1.top(), width1, frame1.height()}},
            {Qt::green, {200, 200}, k10x10, false, false, sheetMm(10.5, 1, 10, 10)},
            {Qt::blue, {150, 200}, k7x10, false, true, sheetMm(1, 15, 7, 10)},
            {Qt::yellow, {260, 200}, k10x13, false, false, sheetMm(10.5, 12, 10, 13)},
        };
    }();
    return page;
}

bool isColour(QRgb pixel, QColor colour)
{
    return std::abs(qRed(pixel) - colour.red()) < 60 && std::abs(qGreen(pixel) - colour.green()) < 60
        && std::abs(qBlue(pixel) - colour.blue()) < 60;
}

void expectNear(const QRectF& actual, const QRectF& expected)
{
    EXPECT_NEAR(actual.left(), expected.left(), kToleranceMm) << "left edge";
    EXPECT_NEAR(actual.top(), expected.top(), kToleranceMm) << "top edge";
    EXPECT_NEAR(actual.right(), expected.right(), kToleranceMm) << "right edge";
    EXPECT_NEAR(actual.bottom(), expected.bottom(), kToleranceMm) << "bottom edge";
}

// Every picture in its place, offset by originMm, and the cut marks as L shapes outside the
// frame corners of the slots that ask for them.
void expectComposedPage(const QImage& page, QPointF originMm)
{
    const double mmPerPixel = 25.4 / kDotsPerInch;
    for (const SlotPicture& slot : composedPage()) {
        SCOPED_TRACE(slot.colour.name().toStdString());
        const QRect pixels = PageCheck::boundingBox(page, [&](QRgb p) { return isColour(p, slot.colour); });
        ASSERT_FALSE(pixels.isEmpty()) << "the picture is missing";
        expectNear(PageCheck::toMillimetres(pixels, kDotsPerInch), slot.expectedMm.translated(originMm));
    }
    const QRectF frames[] = {sheetMm(1, 1, 9, 13), sheetMm(1, 15, 7, 10)};
    const double mark = 3.0;
    for (const QRectF& frameOnSheet : frames) {
        const QRectF frame = frameOnSheet.translated(originMm);
        // Outward from each corner: which way the horizontal and the vertical mark run.
        const struct {
            QPointF corner;
            double dx;
            double dy;
        } corners[] = {{frame.topLeft(), -1, -1},
                       {frame.topRight(), 1, -1},
                       {frame.bottomRight(), 1, 1},
                       {frame.bottomLeft(), -1, 1}};
        for (const auto& c : corners) {
            SCOPED_TRACE(QStringLiteral("corner at %1, %2 mm").arg(c.corner.x()).arg(c.corner.y()).toStdString());
            // The quarter outside the corner holds the two marks and nothing else that is dark.
            const QRectF quarterMm = QRectF(c.corner, c.corner + QPointF(c.dx * (mark + 1), c.dy * (mark + 1)))
                                         .normalized()
                                         .adjusted(-0.5, -0.5, 0.5, 0.5);
            const QRect quarter(int(quarterMm.left() / mmPerPixel), int(quarterMm.top() / mmPerPixel),
                                int(quarterMm.width() / mmPerPixel), int(quarterMm.height() / mmPerPixel));
            QRect dark;
            for (int y = quarter.top(); y <= quarter.bottom(); ++y)
                for (int x = quarter.left(); x <= quarter.right(); ++x)
                    if (page.valid(x, y) && PageCheck::isDark(page.pixel(x, y)))
                        dark |= QRect(x, y, 1, 1);
            ASSERT_FALSE(dark.isEmpty()) << "no cut marks";
            const QRectF expected = QRectF(c.corner, c.corner + QPointF(c.dx * mark, c.dy * mark)).normalized();
            expectNear(PageCheck::toMillimetres(dark, kDotsPerInch), expected);
        }
    }
}

// The main app.window with the program's printer behind a QtPrinterSurface, a page composed in it
// the way a user does: picture, format and options slot by slot.
class PagePrintEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setDocName(QStringLiteral("Kaleoform-Test"));
    }

    void openWindow() { app.open(m_folder.path()); }

    void composePage()
    {
        const Form1Controls& c = app.window->controls();
        int k = 0;
        for (const SlotPicture& slot : composedPage()) {
            if (++k > 1)
                c.Command6->click();
            QImage image(slot.pixels, QImage::Format_RGB32);
            image.fill(slot.colour);
            Form6& dialog = app.window->form6();
            dialog.dateiname = QStringLiteral("/bilder/%1.jpg").arg(k);
            dialog.picEndbild = Picture::fromImage(image);
            app.window->datei_öffnen();
            c.options[std::size_t(slot.format - 1)]->click();
            if (slot.keepAspect)
                c.Check1->click();
            if (slot.cutMarks)
                c.Check2->click();
        }
        // The last format choice re-arranges the page on Timer1's tick.
        app.window->Timer1_Timer();
    }

    void pressPrint() { app.pressPrint(); }

    QString pdfPath() const { return m_folder.filePath(QStringLiteral("page.pdf")); }

    QPrinter printer{QPrinter::HighResolution};
    ProgramPrinter programPrinter{printer};
    MainWindowOnPrinter app{programPrinter};

private:
    QTemporaryDir m_folder;
};

TEST_F(PagePrintEndToEnd, the_composed_page_printed_to_pdf_shows_every_picture_where_the_preview_has_it)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdfPath());
    openWindow();
    composePage();
    pressPrint();
    ASSERT_EQ(app.dialogs.messages().size(), 1u) << "only the question, no error";
    EXPECT_EQ(app.dialogs.messages()[0].title, "Druck starten");

    QString error;
    const std::optional<Poppler::PdfInfo> info = Poppler::info(pdfPath(), &error);
    ASSERT_TRUE(info) << error.toStdString();
    EXPECT_EQ(info->pages, 1);
    EXPECT_NEAR(info->pageSizePoints.width(), 595.28, 0.5);
    EXPECT_NEAR(info->pageSizePoints.height(), 841.89, 0.5);
    const QImage page = Poppler::rasterise(pdfPath(), kDotsPerInch, &error);
    ASSERT_FALSE(page.isNull()) << error.toStdString();
    expectComposedPage(page, {});
}

class PagePrintOnCupsQueue : public PagePrintEndToEnd {
protected:
    void SetUp() override
    {
        PagePrintEndToEnd::SetUp();
        QString whyNot;
        const std::optional<CupsTestQueue::Queue> found = CupsTestQueue::fromEnvironment(&whyNot);
        if (!found)
            GTEST_SKIP() << whyNot.toStdString();
        queue = *found;
        printer.setPrinterName(queue.name);
        ASSERT_EQ(printer.outputFormat(), QPrinter::NativeFormat);
        openWindow();
        composePage();
    }

    CupsTestQueue::Queue queue;
};

// The page goes to the margin-free queue and to the queue whose printer leaves margins
// (4.2 mm left, 3.5 mm top, 5.3 mm right, 6 mm bottom): every rectangle lands at the same
// centimetres from the sheet's edge on both. The 10x10 and the 10x13 picture end 5 mm from the
// right edge, 0.3 mm into the second printer's margin, which asks first.
TEST_F(PagePrintOnCupsQueue, the_composed_page_arrives_with_the_same_rectangles_with_and_without_margins)
{
    const struct {
        QString queue;
        QString cutQuestion; // empty: no question
    } rows[] = {
        {queue.name, {}},
        {CupsTestQueue::marginQueueName(),
         QStringLiteral("Der Drucker kann nicht bis an den Rand des Blattes drucken. Abgeschnitten würden:\n\n"
                        "Bild Nr. 2: rechts 0,3 mm\nBild Nr. 4: rechts 0,3 mm\n\nTrotzdem drucken?")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.queue.toStdString());
        if (row.queue.isEmpty())
            GTEST_SKIP() << "no queue with margins: scripts/cups-test-queue start names it";
        printer.setPrinterName(row.queue);
        const QSet<QString> before = CupsTestQueue::pdfFilesIn(queue.outFolder);
        const std::size_t shownBefore = app.dialogs.messages().size();
        if (!row.cutQuestion.isEmpty())
            app.dialogs.queueAnswer(Dialogs::Answer::Yes);
        pressPrint();
        const std::size_t questions = row.cutQuestion.isEmpty() ? 1 : 2;
        ASSERT_EQ(app.dialogs.messages().size(), shownBefore + questions) << "only the questions, no error";
        if (!row.cutQuestion.isEmpty()) {
            EXPECT_EQ(app.dialogs.messages().back().title, "Druckbereich");
            EXPECT_EQ(app.dialogs.messages().back().text, row.cutQuestion);
        }

        const QString pdf = CupsTestQueue::waitForNewPdf(queue.outFolder, before, 60000);
        ASSERT_FALSE(pdf.isEmpty()) << "cups-pdf wrote no PDF into " << queue.outFolder.toStdString() << " within 60 s";
        QString error;
        const QImage page = Poppler::rasterise(pdf, kDotsPerInch, &error);
        ASSERT_FALSE(page.isNull()) << error.toStdString();
        expectComposedPage(page, {});
    }
}

TEST_F(PagePrintOnCupsQueue, a_refused_job_shows_the_german_error_and_leaves_the_window_usable)
{
    const QSet<QString> before = CupsTestQueue::pdfFilesIn(queue.outFolder);
    const SlotTable::Records slotsBefore = app.window->slots;
    {
        CupsTestQueue::CommandsAtEnd accept({{QStringLiteral("cupsaccept"), queue.name}});
        ASSERT_TRUE(CupsTestQueue::runCupsTool({QStringLiteral("cupsreject"), queue.name}));
        pressPrint();
    }
    ASSERT_EQ(app.dialogs.messages().size(), 2u);
    const FakeDialogs::Message& shown = app.dialogs.messages()[1];
    EXPECT_EQ(shown.icon, Dialogs::Icon::Error);
    EXPECT_EQ(shown.title, "Fehler");
    EXPECT_EQ(shown.text,
              QStringLiteral("Der Druck konnte nicht gestartet werden: Der Drucker „%1“ nimmt zurzeit "
                             "keine Druckaufträge an.")
                  .arg(queue.name));
    EXPECT_EQ(shown.buttons, Dialogs::Buttons::Ok);
    EXPECT_EQ(app.window->cursor().shape(), Qt::ArrowCursor) << "the pointer is the arrow again";
    EXPECT_TRUE(app.window->controls().Command8->isEnabled());
    EXPECT_TRUE(app.window->menuBar()->isEnabled());
    EXPECT_EQ(app.window->slots, slotsBefore);
    EXPECT_EQ(CupsTestQueue::pdfFilesIn(queue.outFolder), before) << "nothing came out of the queue";

    // Once the queue takes jobs again, the same page prints.
    pressPrint();
    EXPECT_EQ(app.dialogs.messages().size(), 3u) << "no further error";
    EXPECT_FALSE(CupsTestQueue::waitForNewPdf(queue.outFolder, before, 60000).isEmpty());
}

} // namespace
