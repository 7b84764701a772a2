// SPDX-License-Identifier: GPL-2.0-or-later
// Prints through QtPrinterSurface into PDF files and reads them back with poppler.

#include <QFile>
#include <QPrinter>

#include <gtest/gtest.h>

#include "A4PdfPrinter.h"
#include "CupsTestQueue.h"
#include "PageCheck.h"
#include "Poppler.h"
#include "QtPrinting.h"
#include "core/pictures/Picture.h"
#include "platform/printing/QtPrinterSurface.h"

namespace {

// At 254 dpi a pixel is 0.1 mm, so the tolerance allows two pixels.
constexpr int kDotsPerInch = 254; // 10 pixels per millimetre
constexpr double kToleranceMm = 0.2;

Picture solidPicture(QColor colour, int width = 120, int height = 80)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return Picture::fromImage(image);
}

class PdfPrintTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_pdf.hasFolder()); }

    QString pdfPath(const QString& name = QStringLiteral("page.pdf")) const { return m_pdf.pdfPath(name); }

    A4PdfPrinter m_pdf{QStringLiteral("page.pdf")};
    // This is the printer that each QtPrinterSurface in these tests prints into.
    QPrinter& m_printer = m_pdf.printer;
};

void expectNear(const QRectF& actual, const QRectF& expected, double tolerance)
{
    EXPECT_NEAR(actual.left(), expected.left(), tolerance) << "left edge";
    EXPECT_NEAR(actual.top(), expected.top(), tolerance) << "top edge";
    EXPECT_NEAR(actual.right(), expected.right(), tolerance) << "right edge";
    EXPECT_NEAR(actual.bottom(), expected.bottom(), tolerance) << "bottom edge";
}

// One orientation, with the A4 size it must give: in twips from the surface and in points from
// pdfinfo.
struct OrientationCase {
    int orientation;
    int pageWidth;
    int pageHeight;
    QSizeF pointSize;
};

// gtest calls PrintTo to show the parameter in failure messages.
void PrintTo(const OrientationCase& c, std::ostream* os)
{
    *os << (c.orientation == PrinterSurface::Portrait ? "portrait" : "landscape");
}

class PdfOrientationTest : public PdfPrintTest, public ::testing::WithParamInterface<OrientationCase> { };

} // namespace

TEST_P(PdfOrientationTest, picture_and_line_land_where_the_twips_say_on_an_a4_sheet)
{
    const OrientationCase& c = GetParam();
    QtPrinterSurface surface(m_printer);
    surface.setOrientation(c.orientation);
    surface.setScaleMode(PrinterSurface::Twips);
    EXPECT_EQ(surface.pageWidth(), c.pageWidth);
    EXPECT_EQ(surface.pageHeight(), c.pageHeight);

    // At 1440 twips per inch the picture lies 35.28 mm from the left and 52.92 mm down, and is
    // 70.56 × 44.10 mm. The line lies 158.75 mm down, from 17.64 to 141.11 mm across.
    const QRectF pictureTwips(2000, 3000, 4000, 2500);
    const QLineF lineTwips(1000, 9000, 8000, 9000);
    surface.drawPicture(solidPicture(Qt::red), pictureTwips.x(), pictureTwips.y(), pictureTwips.width(),
                        pictureTwips.height());
    surface.drawLine(lineTwips.x1(), lineTwips.y1(), lineTwips.x2(), lineTwips.y2(), 0, 4);
    QString error;
    ASSERT_TRUE(surface.endDocument(&error)) << error.toStdString();

    const std::optional<Poppler::PdfInfo> info = Poppler::info(pdfPath(), &error);
    ASSERT_TRUE(info) << error.toStdString();
    EXPECT_EQ(info->pages, 1);
    EXPECT_NEAR(info->pageSizePoints.width(), c.pointSize.width(), 0.5);
    EXPECT_NEAR(info->pageSizePoints.height(), c.pointSize.height(), 0.5);

    const QImage page = Poppler::rasterise(pdfPath(), kDotsPerInch, &error);
    ASSERT_FALSE(page.isNull()) << error.toStdString();

    const QRect red = PageCheck::boundingBox(page, PageCheck::isRed);
    ASSERT_FALSE(red.isEmpty()) << "the picture is missing";
    expectNear(PageCheck::toMillimetres(red, kDotsPerInch), PageCheck::twipsToMillimetres(pictureTwips), kToleranceMm);

    // The checks below hold only if PageCheck::isDark matches no red pixel, so that the dark box
    // is the line alone.
    const QRect dark = PageCheck::boundingBox(page, PageCheck::isDark);
    ASSERT_FALSE(dark.isEmpty()) << "the line is missing";
    const QRectF lineMm = PageCheck::toMillimetres(dark, kDotsPerInch);
    const double yMm = lineTwips.y1() * PageCheck::kMillimetresPerTwip;
    EXPECT_NEAR(lineMm.left(), lineTwips.x1() * PageCheck::kMillimetresPerTwip, kToleranceMm);
    EXPECT_NEAR(lineMm.right(), lineTwips.x2() * PageCheck::kMillimetresPerTwip, kToleranceMm);
    // The line's centre is compared, not its edges, so any thickness up to 0.3 mm passes.
    EXPECT_NEAR(lineMm.center().y(), yMm, kToleranceMm);
    EXPECT_LE(lineMm.height(), 0.3) << "the default pen is the thinnest line";
}

// The name generator gives the two cases the suffixes portrait and landscape in the test names.
INSTANTIATE_TEST_SUITE_P(A4, PdfOrientationTest,
                         ::testing::Values(OrientationCase{PrinterSurface::Portrait, 11906, 16838, {595.28, 841.89}},
                                           OrientationCase{PrinterSurface::Landscape, 16838, 11906, {841.89, 595.28}}),
                         [](const auto& info) {
                             return std::string(info.param.orientation == PrinterSurface::Portrait ? "portrait"
                                                                                                   : "landscape");
                         });

TEST_F(PdfPrintTest, one_picture_drawn_thirty_times_is_embedded_once)
{
    QtPrinterSurface surface(m_printer);
    surface.setOrientation(PrinterSurface::Portrait);
    // Five columns 2000 twips apart and six rows 2600 apart. The last photo ends at 10571 across
    // and 16194 down, inside the 11906 × 16838 page.
    const Picture photo = solidPicture(Qt::blue, 400, 530);
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 5; ++column)
            surface.drawPicture(photo, 700 + column * 2000, 700 + row * 2600, 1871, 2494);
    }
    // A second, different picture, so the count shows that distinct pictures get separate objects
    // while repeats of one share it.
    surface.drawPicture(solidPicture(Qt::green), 700, 16000, 500, 300);
    QString error;
    ASSERT_TRUE(surface.endDocument(&error)) << error.toStdString();

    const auto images = Poppler::images(pdfPath(), &error);
    ASSERT_TRUE(images) << error.toStdString();
    const Poppler::ImageUse use = Poppler::imageUse(*images);
    EXPECT_EQ(use.drawn, 31);
    EXPECT_EQ(use.stored, 2) << "the photo and the green picture, each stored once";
}

TEST_F(PdfPrintTest, a_transparent_picture_covers_what_lies_under_it)
{
    QtPrinterSurface surface(m_printer);
    // Red covers 1440 to 4320 twips both ways; the clear picture covers the left half of it, 1440
    // to 2880 across.
    surface.drawPicture(solidPicture(Qt::red), 1440, 1440, 2880, 2880);
    QImage clear(50, 50, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    surface.drawPicture(Picture::fromImage(clear), 1440, 1440, 1440, 2880);
    QString error;
    ASSERT_TRUE(surface.endDocument(&error)) << error.toStdString();

    const QImage page = Poppler::rasterise(pdfPath(), kDotsPerInch, &error);
    ASSERT_FALSE(page.isNull()) << error.toStdString();
    const auto pixelAt = [&page](double xTwips, double yTwips) {
        // 1440 twips make 254 pixels. So (2160, 2880) lands on pixel (381, 508), in the clear
        // half, and (3600, 2880) lands on (635, 508), in the red half.
        const double pixelsPerTwip = kDotsPerInch / 1440.0;
        return page.pixel(int(xTwips * pixelsPerTwip), int(yTwips * pixelsPerTwip));
    };
    // White means the transparent picture replaced the red beneath it instead of letting it show
    // through.
    EXPECT_TRUE(PageCheck::isWhite(pixelAt(2160, 2880))) << "under the transparent picture";
    EXPECT_TRUE(PageCheck::isRed(pixelAt(3600, 2880))) << "beside it";
}

TEST_F(PdfPrintTest, an_orientation_change_while_the_page_is_drawn_waits_for_the_next_job)
{
    QtPrinterSurface surface(m_printer);
    surface.setOrientation(PrinterSurface::Portrait);
    surface.drawPicture(solidPicture(Qt::red), 2000, 3000, 4000, 2500);
    // The page is already being drawn, so this job keeps the portrait size; the change is held for
    // the next job.
    surface.setOrientation(PrinterSurface::Landscape);
    EXPECT_EQ(surface.pageWidth(), 11906);
    EXPECT_EQ(surface.pageHeight(), 16838);
    surface.drawLine(1000, 9000, 8000, 9000, 0, 4);
    QString error;
    ASSERT_TRUE(surface.endDocument(&error)) << error.toStdString();

    const std::optional<Poppler::PdfInfo> info = Poppler::info(pdfPath(), &error);
    ASSERT_TRUE(info) << error.toStdString();
    EXPECT_NEAR(info->pageSizePoints.width(), 595.28, 0.5);
    EXPECT_NEAR(info->pageSizePoints.height(), 841.89, 0.5);
    const QImage page = Poppler::rasterise(pdfPath(), kDotsPerInch, &error);
    ASSERT_FALSE(page.isNull()) << error.toStdString();
    expectNear(PageCheck::toMillimetres(PageCheck::boundingBox(page, PageCheck::isRed), kDotsPerInch),
               PageCheck::twipsToMillimetres(QRectF(2000, 3000, 4000, 2500)), kToleranceMm);

    surface.setOrientation(PrinterSurface::Landscape);
    // Once endDocument has ended the job, a change of orientation applies at once.
    EXPECT_EQ(surface.pageWidth(), 16838) << "between jobs the orientation changes again";
}

TEST_F(PdfPrintTest, a_job_with_nothing_drawn_prints_nothing)
{
    QtPrinterSurface surface(m_printer);
    surface.setOrientation(PrinterSurface::Portrait);
    QString error;
    // An empty job ends without error and writes no file at all.
    EXPECT_TRUE(surface.endDocument(&error));
    EXPECT_FALSE(QFile::exists(pdfPath()));
}

TEST_F(PdfPrintTest, a_printer_that_cannot_start_reports_a_german_error_and_the_next_job_starts_afresh)
{
    // Two ways a job cannot start: a file in a folder that does not exist, and an empty file name,
    // which leaves the printer to a system queue.
    const struct {
        QString outputFile;
        QString expectedText;
    } cases[] = {
        {pdfPath(QStringLiteral("no such folder/page.pdf")), QStringLiteral("lässt sich nicht schreiben")},
        {QString(), QStringLiteral("Es ist kein Drucker eingerichtet.")},
    };
    // A printer without a file takes the default queue; here there is none.
    const CupsTestQueue::DefaultPrinter noDefault(QStringLiteral("kaleoform-no-such-queue"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.outputFile.toStdString());
        // The PDF format is set both before and after the file name, so it is in force when the
        // surface is made.
        m_printer.setOutputFormat(QPrinter::PdfFormat);
        m_printer.setOutputFileName(c.outputFile);
        m_printer.setOutputFormat(QPrinter::PdfFormat);
        QtPrinterSurface surface(m_printer);
        surface.setOrientation(PrinterSurface::Portrait);
        surface.drawPicture(solidPicture(Qt::red), 1000, 1000, 2000, 2000);
        surface.drawLine(0, 0, 1000, 1000, 0, 4);
        QString error;
        // Each error starts with the common German sentence and then names the case's own reason.
        EXPECT_FALSE(surface.endDocument(&error));
        EXPECT_TRUE(error.startsWith(QStringLiteral("Der Druck konnte nicht gestartet werden"))) << error.toStdString();
        EXPECT_TRUE(error.contains(c.expectedText)) << error.toStdString();

        // The same surface, after a failed job, must start a fresh one into a writable file.
        m_printer.setOutputFileName(pdfPath(QStringLiteral("second.pdf")));
        surface.drawPicture(solidPicture(Qt::red), 1000, 1000, 2000, 2000);
        EXPECT_TRUE(surface.endDocument(&error)) << error.toStdString();
        EXPECT_TRUE(QFile::exists(pdfPath(QStringLiteral("second.pdf"))));
        // The file is removed so the next case's existence check cannot pass on this case's file.
        QFile::remove(pdfPath(QStringLiteral("second.pdf")));
    }
}
