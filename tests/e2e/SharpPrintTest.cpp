// SPDX-License-Identifier: GPL-2.0-or-later
// A 6000 x 4000 chart of fine lines, opened into slot 1 and printed to PDF: the page print and
// the whole-page print draw it read again from its file at 300 pixels per inch, in exactly the
// place the slot's 1200-pixel picture gives; once the file is replaced, the slot's own picture.

#include <QImageWriter>
#include <QPrinter>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

#include "MainWindowOnPrinter.h"
#include "Poppler.h"
#include "QtPrinting.h"
#include "SharpPrintChecks.h"
#include "app/Form1.h"
#include "core/layout/PrintFormat.h"
#include "platform/base/ProgramFolders.h"
#include "platform/printing/QtPrinterSurface.h"
#include "platform/widgets/CheckBox.h"

namespace {

using namespace SharpPrintChecks;

// Red, with a black line of one pixel every fourth column and row inside a red border, so the
// chart's edges are red and a blurred print turns its middle dark red.
QImage chart(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(230, 20, 20));
    for (int y = 40; y < size.height() - 40; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 40; x < size.width() - 40; ++x) {
            if (x % 4 == 0 || y % 4 == 0)
                line[x] = qRgb(0, 0, 0);
        }
    }
    return image;
}

// The longest side of the largest picture stored in the PDF file.
int largestPictureSide(const QString& pdf)
{
    QString error;
    const auto entries = Poppler::images(pdf, &error);
    EXPECT_TRUE(entries) << error.toStdString();
    int side = 0;
    for (const Poppler::ImageEntry& entry : entries.value_or(std::vector<Poppler::ImageEntry>{}))
        side = std::max({side, entry.pixels.width(), entry.pixels.height()});
    return side;
}

class SharpPrint : public ::testing::Test, protected MainWindowPrintingPdf {
protected:
    static void SetUpTestSuite()
    {
        s_chart = new QTemporaryDir;
        ASSERT_TRUE(QImageWriter(chartPath(), "jpeg").write(chart(QSize(6000, 4000))));
    }
    static void TearDownTestSuite()
    {
        delete s_chart;
        s_chart = nullptr;
    }
    static QString chartPath() { return s_chart->filePath(QStringLiteral("testbild.jpg")); }

    void SetUp() override
    {
        m_photo = filePath(QStringLiteral("testbild.jpg"));
        ASSERT_TRUE(QFile::copy(chartPath(), m_photo));
        openInSlot1(QStringLiteral("testbild.jpg"));
        ASSERT_EQ(app.window->ImageList1.item(1).image.size(), QSize(1200, 800));
    }

    // Another picture under the chart's name, as an editor that saves over it leaves it.
    void replacePhoto()
    {
        QImage blue(3000, 2000, QImage::Format_RGB32);
        blue.fill(Qt::blue);
        ASSERT_TRUE(QFile::remove(m_photo));
        ASSERT_TRUE(QImageWriter(m_photo, "jpeg").write(blue));
    }

private:
    static inline QTemporaryDir* s_chart = nullptr;
    QString m_photo;
};

TEST_F(SharpPrint, page_print_embeds_the_file_at_300_ppi_where_the_slot_picture_would_go)
{
    app.window->controls().options[std::size_t(PrintFormat::k13x18 - 1)]->click();
    app.window->controls().Check1->click(); // keep the 3 : 2 chart's proportions in the 18 x 13 cm frame
    app.window->Timer1_Timer();

    const QString sharp = printPage(QStringLiteral("scharf.pdf"));
    EXPECT_GE(largestPictureSide(sharp), 2100);

    replacePhoto();
    const QString held = printPage(QStringLiteral("gehalten.pdf"));
    EXPECT_EQ(largestPictureSide(held), 1200) << "the slot's own picture, not the new file";

    const QRectF sharpMm = redRectangleMm(sharp);
    ASSERT_FALSE(sharpMm.isEmpty());
    // 18 cm wide, so 12 cm high, centred in the 13 cm frame.
    EXPECT_NEAR(sharpMm.width(), 180 * 11906.0 / 11905.5, 0.5);
    expectNearMm(sharpMm, redRectangleMm(held));
}

TEST_F(SharpPrint, whole_page_print_embeds_the_file_at_300_ppi_where_the_slot_picture_would_go)
{
    SharpPrintChecks::WholePageOfSlot1 wholePage(app, printer, programPrinter);

    const QString sharp = wholePage.print(filePath(QStringLiteral("ganze-seite-scharf.pdf")));
    EXPECT_GE(largestPictureSide(sharp), 3100);
    replacePhoto();
    const QString held = wholePage.print(filePath(QStringLiteral("ganze-seite-gehalten.pdf")));
    EXPECT_EQ(largestPictureSide(held), 1200);

    const QRectF sharpMm = redRectangleMm(sharp);
    ASSERT_FALSE(sharpMm.isEmpty());
    EXPECT_NEAR(sharpMm.width(), 267, 0.5) << "the 3 : 2 chart fills the width of the 26.7 x 18 cm box";
    expectNearMm(sharpMm, redRectangleMm(held));
}

TEST_F(SharpPrint, biometric_sheet_embeds_the_chosen_part_read_again_at_300_ppi_once)
{
    SharpPrintChecks::ModeWindowOfSlot1<frmPassbild> passport(app, printer, programPrinter);
    passport.window().optBiometrisch()->click();
    // At zoom 4 the part is 156 × 200 pixels of the slot's 1200 × 800 copy: a 3.5 × 4.5 cm
    // photo needs 414 × 532 at 300 pixels per inch.
    passport.window().zoomBiometricPhoto(4);
    const QString sharp = passport.print(filePath(QStringLiteral("biometrisch-scharf.pdf")));
    EXPECT_GE(largestPictureSide(sharp), 532);
    QString error;
    const auto images = Poppler::images(sharp, &error);
    ASSERT_TRUE(images) << error.toStdString();
    const Poppler::ImageUse use = Poppler::imageUse(*images);
    EXPECT_EQ(use.drawn, 30);
    EXPECT_EQ(use.stored, 1) << "the sharper part is read once and embedded once";

    replacePhoto();
    const QString held = passport.print(filePath(QStringLiteral("biometrisch-gehalten.pdf")));
    EXPECT_EQ(largestPictureSide(held), 200) << "the part of the slot's own picture, not the new file";
}

} // namespace
