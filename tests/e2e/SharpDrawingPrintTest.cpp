// SPDX-License-Identifier: GPL-2.0-or-later
// A 4 x 3 inch drawing, as WMF and as EMF, opened into slot 1 (held at its 384 x 288 pixels)
// and printed to PDF: the page print and the whole-page print embed it drawn again from its
// file at 300 pixels per inch for the size it is printed at, in the place the slot's picture
// gives; once the file is another drawing, the slot's own picture.

#include <QPrinter>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "MainWindowOnPrinter.h"
#include "MetafileFixture.h"
#include "Poppler.h"
#include "QtPrinting.h"
#include "SharpPrintChecks.h"
#include "app/Form1.h"
#include "core/layout/PrintFormat.h"
#include "platform/printing/QtPrinterSurface.h"
#include "platform/widgets/CheckBox.h"

namespace {

using namespace SharpPrintChecks;

constexpr double kMmPerInch = 25.4;

// The size of the largest picture stored in the PDF file.
QSize largestPicture(const QString& pdf)
{
    QString error;
    const auto entries = Poppler::images(pdf, &error);
    EXPECT_TRUE(entries) << error.toStdString();
    QSize largest;
    for (const Poppler::ImageEntry& entry : entries.value_or(std::vector<Poppler::ImageEntry>{})) {
        if (qint64(entry.pixels.width()) * entry.pixels.height() > qint64(largest.width()) * largest.height())
            largest = entry.pixels;
    }
    return largest;
}

// The picture's pixels per inch across and down when it is printed `printedMm` in size.
void expectAtLeast300Ppi(QSize pixels, QSizeF printedMm)
{
    EXPECT_GE(pixels.width() / (printedMm.width() / kMmPerInch), 299.5) << pixels.width() << " across";
    EXPECT_GE(pixels.height() / (printedMm.height() / kMmPerInch), 299.5) << pixels.height() << " down";
}

// The red of the rectangle covering 2000 x 1400 of the drawing's 5760 x 4320 units, inside
// its black outline ten units wide, half of which lies over it.
QSizeF redRectangleOf(QSizeF printedMm)
{
    const double mmPerUnit = printedMm.width() / 5760;
    return QSizeF((2000 - 10) * mmPerUnit, (1400 - 10) * mmPerUnit);
}

// The sharper print shows the drawing's red rectangle at its size and centred where the slot's
// picture puts it; that picture's blurred edges lose up to a pixel of red on each side.
void expectRedRectangle(const QString& sharpPdf, const QString& heldPdf, QSizeF printedMm)
{
    const QRectF sharp = redRectangleMm(sharpPdf);
    ASSERT_FALSE(sharp.isEmpty());
    EXPECT_NEAR(sharp.width(), redRectangleOf(printedMm).width(), 0.3);
    EXPECT_NEAR(sharp.height(), redRectangleOf(printedMm).height(), 0.3);
    const QPointF heldCentre = redRectangleMm(heldPdf).center();
    EXPECT_NEAR(sharp.center().x(), heldCentre.x(), 0.3);
    EXPECT_NEAR(sharp.center().y(), heldCentre.y(), 0.3);
}

struct DrawingKind {
    const char* name;
    const char* file;
    bool (*write)(const MetafileFixture&, const QString&);
};

const DrawingKind kKinds[] = {
    {"wmf", "zeichnung.wmf",
     [](const MetafileFixture& drawing, const QString& path) { return writeWmf(drawing, path); }},
    {"emf", "zeichnung.emf", writeEmf},
};

class SharpDrawingPrint : public ::testing::TestWithParam<DrawingKind>, protected MainWindowPrintingPdf {
protected:
    void SetUp() override
    {
        const QString file = QString::fromLatin1(GetParam().file);
        ASSERT_TRUE(GetParam().write(MetafileFixture::standard(), filePath(file)));
        openInSlot1(file);
        ASSERT_EQ(app.window->ImageList1.item(1).image.size(), QSize(384, 288));
    }

    // Another drawing under the same name, as an editor that saves over it leaves it.
    void replaceDrawing()
    {
        ASSERT_TRUE(GetParam().write(MetafileFixture::curves(), filePath(QString::fromLatin1(GetParam().file))));
    }
};

TEST_P(SharpDrawingPrint, page_print_embeds_the_drawing_at_300_ppi_for_its_printed_size)
{
    app.window->controls().options[std::size_t(PrintFormat::k13x18 - 1)]->click();
    app.window->controls().Check1->click(); // keep the 4 : 3 drawing's proportions in the 18 x 13 cm frame
    app.window->Timer1_Timer();

    const QString sharp = printPage(QStringLiteral("scharf.pdf"));
    const QSizeF printedMm(130.0 * 4 / 3, 130); // as high as the frame
    expectAtLeast300Ppi(largestPicture(sharp), printedMm);

    replaceDrawing();
    const QString held = printPage(QStringLiteral("gehalten.pdf"));
    EXPECT_EQ(largestPicture(held), QSize(384, 288)) << "the slot's own picture, not the new file";

    expectRedRectangle(sharp, held, printedMm);
}

TEST_P(SharpDrawingPrint, whole_page_print_embeds_the_drawing_at_300_ppi_for_its_printed_size)
{
    SharpPrintChecks::WholePageOfSlot1 wholePage(app, printer, programPrinter);

    const QString sharp = wholePage.print(filePath(QStringLiteral("ganze-seite-scharf.pdf")));
    const QSizeF printedMm(180.0 * 4 / 3, 180); // as high as the 26.7 x 18 cm box
    expectAtLeast300Ppi(largestPicture(sharp), printedMm);
    replaceDrawing();
    const QString held = wholePage.print(filePath(QStringLiteral("ganze-seite-gehalten.pdf")));
    EXPECT_EQ(largestPicture(held), QSize(384, 288));

    expectRedRectangle(sharp, held, printedMm);
}

INSTANTIATE_TEST_SUITE_P(Metafiles, SharpDrawingPrint, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<DrawingKind>& info) { return info.param.name; });

} // namespace
