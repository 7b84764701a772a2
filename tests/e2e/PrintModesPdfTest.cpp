// SPDX-License-Identifier: GPL-2.0-or-later
// The whole-page and passport windows print through QtPrinterSurface into PDF files, read
// back with poppler: the picture where the preview puts it, the marks around it, the 30
// photos at their places and the photo embedded once.

#include <QPainter>
#include <QPrinter>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <memory>

#include "A4PdfPrinter.h"
#include "FakeDialogs.h"
#include "FakeModeWindowLink.h"
#include "PageCheck.h"
#include "Poppler.h"
#include "QtPrinting.h"
#include "core/modes/BiometricSheet.h"
#include "core/modes/WholePageLayout.h"
#include "modes/frmGanzeSeite.h"
#include "modes/frmPassbild.h"
#include "platform/printing/QtPrinterSurface.h"

namespace {

// At 254 dpi, 1 mm is exactly 10 pixels, so an A4 sheet rasterises to about 2100 × 2970 pixels.
constexpr int kDotsPerInch = 254; // 10 pixels per millimetre

Picture solid(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return Picture::fromImage(image);
}

bool isBlue(QRgb pixel)
{
    // Pure blue (0, 0, 255) passes; red and white both fail the channel limits.
    return qBlue(pixel) > 200 && qRed(pixel) < 80 && qGreen(pixel) < 80;
}

// The cut lines' grey, and nothing of the photos' colours.
bool isGrey(QRgb pixel)
{
    const int lightest = std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)});
    const int darkest = std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)});
    // The channels must be nearly equal and lie between 121 and 199, as in (150, 150, 150). White
    // paper fails on lightest, black fails on darkest, and red and blue fail on the spread.
    return darkest > 120 && lightest < 200 && lightest - darkest < 16;
}

// Each edge within 0.2 mm of where it belongs.
void expectWithinFifthOfMm(const QRectF& actual, const QRectF& expected, const std::string& what)
{
    SCOPED_TRACE(what);
    EXPECT_NEAR(actual.left(), expected.left(), 0.2) << "left edge";
    EXPECT_NEAR(actual.top(), expected.top(), 0.2) << "top edge";
    EXPECT_NEAR(actual.right(), expected.right(), 0.2) << "right edge";
    EXPECT_NEAR(actual.bottom(), expected.bottom(), 0.2) << "bottom edge";
}

// The bounding box in millimetres of the matching pixels inside `areaMm`; empty when none.
QRectF boxWithin(const QImage& page, const QRectF& areaMm, const std::function<bool(QRgb)>& matches)
{
    // Positions are truncated to whole pixels, so an area from 14.2 to 47.9 mm becomes pixels 142
    // to 479. The intersection keeps the copied area on the sheet.
    const double pixelsPerMm = kDotsPerInch / 25.4;
    const QRect area = QRect(QPoint(int(areaMm.left() * pixelsPerMm), int(areaMm.top() * pixelsPerMm)),
                             QPoint(int(areaMm.right() * pixelsPerMm), int(areaMm.bottom() * pixelsPerMm)))
                           .intersected(page.rect());
    const QRect found = PageCheck::boundingBox(page.copy(area), matches);
    if (found.isEmpty())
        return {};
    // The box was found in the copy, so it is moved back by the area's corner into sheet pixels
    // before being turned into millimetres.
    return PageCheck::toMillimetres(found.translated(area.topLeft()), kDotsPerInch);
}

// Prints through one mode window into a real PDF file and reads it back with poppler. open must
// come before print, and page or imageUse only after it.
template <typename Window> class PrintModePdfTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_pdf.hasFolder()); }

    QString pdfPath() const { return m_pdf.pdfPath(QStringLiteral("druck.pdf")); }

    void open(CurrentPicture::Options options)
    {
        mainWindow.current = options;
        window = std::make_unique<Window>(
            ModeWindow::Services{mainWindow, mainWindow, dialogs, surface, &m_programPrinter, nullptr});
        window->show();
        window->Werte_Übernehmen();
    }

    void print()
    {
        // The window asks before printing; the queued Yes lets it go on, and that question is then
        // the only message expected.
        dialogs.queueAnswer(Dialogs::Answer::Yes);
        window->cmdStart_Click();
        ASSERT_EQ(dialogs.messages().size(), 1u) << "no error box after the question";
    }

    void openAndPrint(CurrentPicture::Options options)
    {
        open(options);
        print();
    }

    QImage page()
    {
        QString error;
        QImage image = Poppler::rasterise(pdfPath(), kDotsPerInch, &error);
        // This helper returns a value, so it uses EXPECT rather than ASSERT. A null image then
        // fails the checks that use it.
        EXPECT_FALSE(image.isNull()) << error.toStdString();
        return image;
    }

    // How the PDF file draws and stores its pictures; nothing when poppler cannot read it.
    Poppler::ImageUse imageUse() const
    {
        QString error;
        const auto images = Poppler::images(pdfPath(), &error);
        EXPECT_TRUE(images) << error.toStdString();
        // If the read fails, both counts are 0, so the caller's count checks fail too.
        return images ? Poppler::imageUse(*images) : Poppler::ImageUse{};
    }

    FakeMainWindow mainWindow;
    FakeDialogs dialogs;
    // Members are built in declaration order: the program printer wraps m_pdf's printer, and the
    // surface wraps the program printer. These three must keep this order; window is declared last
    // and so is destroyed first.
    A4PdfPrinter m_pdf{QStringLiteral("druck.pdf")};
    ProgramPrinter m_programPrinter{m_pdf.printer};
    QtPrinterSurface surface{m_programPrinter};
    std::unique_ptr<Window> window;
};

using WholePagePdfTest = PrintModePdfTest<frmGanzeSeite>;
using PassportPdfTest = PrintModePdfTest<frmPassbild>;

TEST_F(WholePagePdfTest, tall_picture_is_18_cm_high_centred_in_the_margins_with_marks_beyond_it)
{
    mainWindow.loaded = solid(QSize(300, 600), Qt::red);
    mainWindow.turned = solid(QSize(600, 300), Qt::red);
    openAndPrint({.keepAspect = 1, .cutMarks = 1, .rotate = 0});

    QString error;
    const auto info = Poppler::info(pdfPath(), &error);
    ASSERT_TRUE(info) << error.toStdString();
    // 841.89 × 595.28 points is A4 lying on its side.
    EXPECT_NEAR(info->pageSizePoints.width(), 841.89, 0.5) << "landscape";
    EXPECT_NEAR(info->pageSizePoints.height(), 595.28, 0.5);

    const QImage sheet = page();
    const QRect red = PageCheck::boundingBox(sheet, PageCheck::isRed);
    ASSERT_FALSE(red.isEmpty());
    // Landscape A4 with 15 mm margins leaves 180 mm of height. A 1 : 2 picture of that height is
    // 90 mm wide, and centred it starts at (297 − 90) / 2 = 103.5 mm.
    const QRectF pictureMm(103.5, 15, 90, 180);
    PageCheck::expectNearMm(PageCheck::toMillimetres(red, kDotsPerInch), pictureMm, "picture");

    // Every mark runs from 1 mm to 6 mm beyond a corner, on the line of the picture's edge.
    const QRectF pictureTwips(
        pictureMm.x() / PageCheck::kMillimetresPerTwip, pictureMm.y() / PageCheck::kMillimetresPerTwip,
        pictureMm.width() / PageCheck::kMillimetresPerTwip, pictureMm.height() / PageCheck::kMillimetresPerTwip);
    int number = 0;
    // The marks come from the layout code itself, turned back into millimetres. Each one is
    // searched for in a box 0.8 mm wider on every side.
    for (const QLineF& mark : WholePageLayout::cutMarks(pictureTwips)) {
        const QRectF markMm = PageCheck::twipsToMillimetres(QRectF(mark.p1(), mark.p2()).normalized());
        const QRectF found = boxWithin(sheet, markMm.adjusted(-0.8, -0.8, 0.8, 0.8), PageCheck::isDark);
        const std::string name = "mark " + std::to_string(++number);
        ASSERT_FALSE(found.isEmpty()) << name;
        PageCheck::expectNearMm(found, markMm, name);
    }
    const QRect dark = PageCheck::boundingBox(sheet, PageCheck::isDark);
    // The dark box over the whole sheet must end where the marks end, 6 mm beyond the picture, so
    // nothing dark lies further out.
    PageCheck::expectNearMm(PageCheck::toMillimetres(dark, kDotsPerInch), pictureMm.adjusted(-6, -6, 6, 6),
                            "nothing dark but the marks");
}

TEST_F(WholePagePdfTest, stretched_picture_fills_the_26_7_by_18_cm_box)
{
    mainWindow.loaded = solid(QSize(300, 600), Qt::red);
    mainWindow.turned = solid(QSize(600, 300), Qt::red);
    openAndPrint({.keepAspect = 0, .cutMarks = 0, .rotate = 1});
    const QRect red = PageCheck::boundingBox(page(), PageCheck::isRed);
    // When aspect is not kept, the picture fills the box inside 15 mm margins: 297 − 30 = 267 mm
    // by 210 − 30 = 180 mm.
    PageCheck::expectNearMm(PageCheck::toMillimetres(red, kDotsPerInch), QRectF(15, 15, 267, 180), "picture");
}

TEST_F(PassportPdfTest, thirty_photos_at_their_places_from_one_embedded_picture)
{
    // A 3 : 4 photo fills every 3.3 × 4.4 cm frame.
    mainWindow.loaded = solid(QSize(330, 440), Qt::red);
    mainWindow.turned = solid(QSize(440, 330), Qt::red);
    openAndPrint({.keepAspect = 1, .cutMarks = 0, .rotate = 0});

    const QImage sheet = page();
    const double columns[] = {15, 53, 91, 129, 167};
    const double rows[] = {1, 50, 99, 148, 197, 246};
    for (int k = 0; k < 30; ++k) {
        // Columns step 38 mm and rows 49 mm, so k = 7 gives column 91 and row 50. The widening
        // stays inside the 5 mm gaps (48 to 53 across, 45 to 50 down), so no neighbour's red is
        // caught.
        const QRectF expected(columns[k % 5], rows[k / 5], 33, 44);
        const QRectF found = boxWithin(sheet, expected.adjusted(-2, -0.9, 2, 2), PageCheck::isRed);
        const std::string name = "photo " + std::to_string(k);
        ASSERT_FALSE(found.isEmpty()) << name;
        PageCheck::expectNearMm(found, expected, name);
    }

    QString error;
    const auto images = Poppler::images(pdfPath(), &error);
    ASSERT_TRUE(images) << error.toStdString();
    const Poppler::ImageUse use = Poppler::imageUse(*images);
    EXPECT_EQ(use.drawn, 30);
    EXPECT_EQ(use.stored, 1) << "the photo is embedded once";
}

TEST_F(PassportPdfTest, biometric_sheet_has_photos_of_35_by_45_mm_showing_the_chosen_part_between_cut_lines)
{
    // Blue with a red square: where the square lands in each photo shows which part was printed.
    QImage picture(1000, 1000, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QPainter(&picture).fillRect(600, 300, 100, 100, Qt::red);
    mainWindow.loaded = Picture::fromImage(picture);
    mainWindow.turned = mainWindow.loaded;
    open({.keepAspect = 1, .cutMarks = 0, .rotate = 0});
    window->optBiometrisch()->click();
    // At zoom 2 the photo shows 7/18 of the width and half of the height; the drag brings the
    // centre of the part to 65 % across and 35 % down.
    window->zoomBiometricPhoto(2);
    // Traced: the visible part is about 389 pixels wide around x = 650 (456 to 844) and 500 high
    // around y = 350 (100 to 600). The square then covers 0.37 to 0.63 of 35 mm, which is 13 to 22
    // mm, and 0.4 to 0.6 of 45 mm, which is 18 to 27 mm.
    window->moveBiometricPhoto({-0.15 * 18 / 7, 0.3});
    print();

    // The red square lies 13 to 22 mm across and 18 to 27 mm down in every photo.
    const QImage sheet = page();
    const auto grid = BiometricSheet::grid(BiometricSheet::a4Sheet());
    ASSERT_EQ(grid.photos.size(), 30u);
    for (std::size_t k = 0; k < grid.photos.size(); ++k) {
        const QRectF photo = PageCheck::twipsToMillimetres(grid.photos[k]);
        const std::string name = "photo " + std::to_string(k);
        // Blue or red together make up the whole photo, which is checked against its frame in the
        // sheet grid.
        const QRectF found = boxWithin(sheet, photo.adjusted(-0.9, -0.9, 0.9, 0.9),
                                       [](QRgb pixel) { return isBlue(pixel) || PageCheck::isRed(pixel); });
        ASSERT_FALSE(found.isEmpty()) << name;
        expectWithinFifthOfMm(found, photo, name);
        const QRectF red = boxWithin(sheet, photo, PageCheck::isRed);
        expectWithinFifthOfMm(red, QRectF(photo.left() + 13, photo.top() + 18, 9, 9), name + " red square");
    }
    // The grid's first photo starts 13.5 mm from the left edge, and its last one ends 8.5 mm above
    // the bottom of the 297 mm sheet.
    EXPECT_NEAR(PageCheck::twipsToMillimetres(grid.photos.front()).left(), 13.5, 0.01);
    EXPECT_NEAR(PageCheck::twipsToMillimetres(grid.photos.back()).bottom(), 297 - 8.5, 0.01);

    ASSERT_EQ(grid.cutLines.size(), 9u);
    for (std::size_t k = 0; k < grid.cutLines.size(); ++k) {
        const QLineF& cut = grid.cutLines[k];
        const QRectF line = PageCheck::twipsToMillimetres(QRectF(cut.p1(), cut.p2()).normalized());
        const std::string name = "cut line " + std::to_string(k);
        // A thin line where it starts (the first crossing is 36 mm on), reaching across the grid.
        const bool down = line.width() < line.height();
        // A line taller than it is wide runs down the sheet. The checked start is its first 10 mm,
        // as a box of zero thickness.
        const QRectF start(line.topLeft(), down ? QSizeF(0, 10) : QSizeF(10, 0));
        const QRectF across = down ? start.adjusted(-0.5, 0, 0.5, 0) : start.adjusted(0, -0.5, 0, 0.5);
        // The grey found within 0.5 mm on each side must lie within 0.2 mm of a line with no
        // thickness, so the drawn line is at most about 0.4 mm thick.
        const QRectF thin = boxWithin(sheet, across, isGrey);
        ASSERT_FALSE(thin.isEmpty()) << name;
        expectWithinFifthOfMm(thin, start, name);
        // Along the whole line only the ends are compared, because crossing lines add grey beside
        // it further on.
        const QRectF whole = boxWithin(sheet, line.adjusted(-0.5, -0.5, 0.5, 0.5), isGrey);
        EXPECT_NEAR(down ? whole.top() : whole.left(), down ? line.top() : line.left(), 0.2) << name;
        EXPECT_NEAR(down ? whole.bottom() : whole.right(), down ? line.bottom() : line.right(), 0.2) << name;
    }

    const Poppler::ImageUse use = imageUse();
    EXPECT_EQ(use.drawn, 30);
    EXPECT_EQ(use.stored, 1) << "the photo is embedded once";
}

} // namespace
