// SPDX-License-Identifier: GPL-2.0-or-later
// A 2 : 1 photo of four coloured quadrants fills a square 13 x 13 cm frame and is moved with
// the arrow keys: the page print and the whole-page print, both read again from the file at
// 300 pixels per inch, show the quadrants exactly where the page preview shows them.

#include <QPrinter>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "MainWindowOnPrinter.h"
#include "PageCheck.h"
#include "Poppler.h"
#include "QtPrinting.h"
#include "TestPictures.h"
#include "app/Form1.h"
#include "core/layout/PrintFormat.h"
#include "layout/PagePreview.h"
#include "modes/frmGanzeSeite.h"
#include "platform/widgets/CheckBox.h"
#include "platform/widgets/PictureBox.h"

namespace {

using namespace TestPictures;

constexpr int kDotsPerInch = 200;
// One printed pixel at 300 per inch, and a pixel of the rasterised page on either side.
constexpr double kToleranceMm = 25.4 / 300 + 2 * 25.4 / kDotsPerInch;

bool near(QRgb pixel, const QColor& colour)
{
    constexpr int kTolerance = 40;
    return std::abs(qRed(pixel) - colour.red()) <= kTolerance && std::abs(qGreen(pixel) - colour.green()) <= kTolerance
        && std::abs(qBlue(pixel) - colour.blue()) <= kTolerance;
}

// Where the photo's left quadrants end, as a share of the part shown, along the top row of
// `picture` (a part of the photo as the preview or the paper shows it).
double leftShare(const QImage& picture, int row)
{
    const auto* line = reinterpret_cast<const QRgb*>(picture.convertToFormat(QImage::Format_RGB32).constScanLine(row));
    int x = 0;
    while (x < picture.width() && !near(line[x], kTopRight))
        ++x;
    return double(x) / picture.width();
}

struct PrintedPart {
    QRectF picture;       // millimetres on the sheet
    double leftShare = 0; // where the top left quadrant ends
    bool hasRightBottom = false;
    int largestPictureSide = 0; // of the pictures stored in the file
};

PrintedPart printedPart(const QString& pdf)
{
    QString error;
    const QImage page = Poppler::rasterise(pdf, kDotsPerInch, &error).convertToFormat(QImage::Format_RGB32);
    EXPECT_FALSE(page.isNull()) << error.toStdString();
    const QRect picture = PageCheck::boundingBox(page, [](QRgb pixel) { return !PageCheck::isWhite(pixel); });
    const QRect topLeft = PageCheck::boundingBox(page, [](QRgb pixel) { return near(pixel, kTopLeft); });
    const QRect bottomRight = PageCheck::boundingBox(page, [](QRgb pixel) { return near(pixel, kBottomRight); });
    int side = 0;
    const auto entries = Poppler::images(pdf, &error);
    EXPECT_TRUE(entries) << error.toStdString();
    for (const Poppler::ImageEntry& entry : entries.value_or(std::vector<Poppler::ImageEntry>{}))
        side = std::max({side, entry.pixels.width(), entry.pixels.height()});
    return {PageCheck::toMillimetres(picture, kDotsPerInch),
            double(topLeft.right() + 1 - picture.left()) / picture.width(), !bottomRight.isEmpty(), side};
}

class CropPrint : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        const QString photo = m_folder.filePath(QStringLiteral("quadranten.png"));
        ASSERT_TRUE(write(quadrants(QSize(4000, 2000)), photo, "png"));
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        app.open(m_folder.path());
        app.window->openPictureFile(photo);
        ASSERT_EQ(app.window->ImageList1.item(1).image.size(), QSize(1200, 600));

        // A square frame shows half of the 2 : 1 photo; six steps to the right show more of its left.
        app.window->controls().options[std::size_t(PrintFormat::k13x13 - 1)]->click();
        app.window->controls().Check4->click();
        app.window->Timer1_Timer();
        PictureBox& box = *app.window->controls().Picture2;
        box.setFocus();
        for (int i = 0; i < 6; ++i)
            QTest::keyClick(&box, Qt::Key_Right);
        ASSERT_LT(app.window->slots[1].cropOffset.x(), -0.2);
    }

    QString print(const QString& name, const std::function<void()>& press)
    {
        const QString pdf = m_folder.filePath(name);
        printer.setOutputFileName(pdf);
        app.dialogs.queueAnswer(Dialogs::Answer::Yes);
        press();
        return pdf;
    }

    // Where the preview's frame shows the left quadrants end.
    double previewLeftShare() const
    {
        const QImage& frame = app.window->Picture1().slotFrame(1)->picture();
        EXPECT_FALSE(frame.isNull());
        return leftShare(frame, 0);
    }

    QPrinter printer{QPrinter::HighResolution};
    ProgramPrinter programPrinter{printer};
    MainWindowOnPrinter app{programPrinter};

private:
    QTemporaryDir m_folder;
};

TEST_F(CropPrint, the_page_print_shows_the_quadrants_where_the_preview_shows_them)
{
    // Offset −0.24: the part runs from 19 % to 69 % of the photo's width.
    const double expected = (0.5 - 0.25 * (1 + app.window->slots[1].cropOffset.x())) / 0.5;
    EXPECT_NEAR(previewLeftShare(), expected, 0.01);

    const PrintedPart printed
        = printedPart(print(QStringLiteral("seite.pdf"), [&] { app.window->controls().Command8->click(); }));
    EXPECT_NEAR(printed.picture.width(), 130, 0.5);
    EXPECT_NEAR(printed.picture.height(), 130, 0.5);
    EXPECT_NEAR(printed.leftShare * printed.picture.width(), expected * 130, kToleranceMm);
    EXPECT_TRUE(printed.hasRightBottom);
    // 13 cm at 300 per inch: read again from the file, not the slot's 600 pixels.
    EXPECT_GE(printed.largestPictureSide, 1530);
}

TEST_F(CropPrint, the_whole_page_print_shows_the_same_part_in_its_proportions)
{
    const double expected = previewLeftShare();
    frmGanzeSeite wholePage(
        ModeWindow::Services{*app.window, *app.window, app.dialogs, app.surface, &programPrinter, nullptr});
    wholePage.show();
    wholePage.Werte_Übernehmen();

    const PrintedPart printed
        = printedPart(print(QStringLiteral("ganze-seite.pdf"), [&] { wholePage.cmdStart_Click(); }));
    // The square part stands the box's full 18 cm height.
    EXPECT_NEAR(printed.picture.width(), 180, 0.5);
    EXPECT_NEAR(printed.picture.height(), 180, 0.5);
    EXPECT_NEAR(printed.leftShare * 180, expected * 180, kToleranceMm + 180 * 0.005);
    EXPECT_TRUE(printed.hasRightBottom);
    EXPECT_GE(printed.largestPictureSide, 1990) << "the file's 2000 pixels of height, read again";
}

} // namespace
