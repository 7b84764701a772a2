// SPDX-License-Identifier: GPL-2.0-or-later
// The whole-page and passport print jobs on a printer that cannot reach the sheet's edges.

#include <gtest/gtest.h>

#include "FakeDialogs.h"
#include "QtPrinting.h"
#include "RecordingPrinterSurface.h"
#include "core/modes/PassportLayout.h"
#include "core/units/Units.h"
#include "print/PassportPrintJob.h"
#include "print/WholePagePrintJob.h"

namespace {

using Kind = RecordingPrinterSurface::Call::Kind;

double mm(double millimetres)
{
    return Units::centimetresToTwips(millimetres / 10);
}

Picture solid(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    return Picture::fromImage(image);
}

QString cutQuestion(const QString& lines)
{
    return QStringLiteral("Der Drucker kann nicht bis an den Rand des Blattes drucken. Abgeschnitten würden:\n\n")
        + lines + QStringLiteral("\n\nTrotzdem drucken?");
}

class ModePrintJobsTest : public ::testing::Test {
protected:
    RecordingPrinterSurface surface;
    FakeDialogs dialogs;
    QString error;
};

TEST_F(ModePrintJobsTest, whole_page_marks_reaching_into_the_turned_bottom_margin_are_asked_about)
{
    // 12 mm unprintable on the upright sheet's right: the landscape sheet's bottom.
    surface.setUprightMargins(QMarginsF(mm(4), mm(3), mm(12), mm(6)));
    const Picture picture = solid(QSize(600, 300));
    // 26.7 cm × 18 cm at 1.5 cm: the bottom marks reach 0.9 cm from the sheet's bottom edge.
    const QRectF onPaper(mm(15), mm(15), mm(267), mm(180));
    const auto print = [&] {
        surface.clear();
        WholePagePrintJob job(surface, dialogs, {{picture, picture, false}, onPaper, true});
        return job.print(&error);
    };

    dialogs.queueAnswer(Dialogs::Answer::No);
    EXPECT_TRUE(print());
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, cutQuestion(QStringLiteral("Schneidmarken: unten 3,0 mm")));
    EXPECT_TRUE(surface.calls(Kind::DrawPicture).empty());
    EXPECT_TRUE(surface.calls(Kind::EndDocument).empty());

    dialogs.queueAnswer(Dialogs::Answer::Yes);
    EXPECT_TRUE(print());
    const auto drawn = surface.calls(Kind::DrawPicture);
    ASSERT_EQ(drawn.size(), 1u);
    // Landscape: the printable corner lies 6 mm (the upright bottom) and 4 mm (its left) in.
    EXPECT_EQ(drawn[0].rect, onPaper.translated(-mm(6), -mm(4)));
    EXPECT_EQ(surface.calls(Kind::DrawLine).size(), 8u);
}

TEST_F(ModePrintJobsTest, whole_page_within_the_printable_area_prints_without_a_question)
{
    surface.setUprightMargins(QMarginsF(mm(4), mm(3), mm(5), mm(6)));
    const Picture picture = solid(QSize(600, 300));
    WholePagePrintJob job(surface, dialogs,
                          {{picture, picture, false}, QRectF(mm(15), mm(15), mm(267), mm(180)), true});
    EXPECT_TRUE(job.print(&error));
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(surface.calls(Kind::DrawPicture).size(), 1u);
}

TEST_F(ModePrintJobsTest, passport_photos_of_the_top_row_are_named_together_and_no_prints_nothing)
{
    // The first row stands 1 mm below the sheet's top edge, 2 mm into a 3 mm margin.
    surface.setUprightMargins(QMarginsF(mm(4), mm(3), mm(5), mm(6)));
    const PassportLayout::Layout layout = PassportLayout::layout({9600, 7200}, QSizeF(3300, 4400), true);
    const auto onPaper = PassportLayout::photosOnPaper(layout);
    int progressCalls = 0;
    const PassportPrintJob::Progress progress{[&](int) { ++progressCalls; }, [&](int) { ++progressCalls; },
                                              [&] { ++progressCalls; }};
    PassportPrintJob job(surface, dialogs, solid(QSize(330, 440)), onPaper);

    dialogs.queueAnswer(Dialogs::Answer::No);
    EXPECT_TRUE(job.print(progress, &error));
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].title, "Druckbereich");
    EXPECT_EQ(dialogs.messages()[0].text, cutQuestion(QStringLiteral("Passbilder Nr. 1 bis 5: oben 2,0 mm")));
    EXPECT_TRUE(surface.calls(Kind::DrawPicture).empty());
    EXPECT_EQ(progressCalls, 0) << "no progress window for a print that does not happen";

    dialogs.queueAnswer(Dialogs::Answer::Yes);
    surface.clear();
    EXPECT_TRUE(job.print(progress, &error));
    const auto drawn = surface.calls(Kind::DrawPicture);
    ASSERT_EQ(drawn.size(), 30u);
    EXPECT_EQ(drawn[7].rect, onPaper[7].translated(-mm(4), -mm(3)));
}

TEST_F(ModePrintJobsTest, passport_photos_cut_differently_are_named_one_by_one)
{
    // 17 mm on the right reaches into the last column (ending at 20 cm of 21), the bottom row
    // too with 8 mm at the bottom (ending at 29 cm of 29.7): photo 30 is cut on two sides.
    surface.setUprightMargins(QMarginsF(0, 0, mm(17), mm(8)));
    const PassportLayout::Layout layout = PassportLayout::layout({9600, 7200}, QSizeF(3300, 4400), true);
    PassportPrintJob job(surface, dialogs, solid(QSize(330, 440)), PassportLayout::photosOnPaper(layout));
    dialogs.queueAnswer(Dialogs::Answer::No);
    EXPECT_TRUE(job.print({[](int) {}, [](int) {}, [] {}}, &error));
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text,
              cutQuestion(QStringLiteral("Passbild Nr. 5: rechts 7,0 mm\n"
                                         "Passbild Nr. 10: rechts 7,0 mm\n"
                                         "Passbild Nr. 15: rechts 7,0 mm\n"
                                         "Passbild Nr. 20: rechts 7,0 mm\n"
                                         "Passbild Nr. 25: rechts 7,0 mm\n"
                                         "Passbilder Nr. 26 bis 29: unten 1,0 mm\n"
                                         "Passbild Nr. 30: rechts 7,0 mm, unten 1,0 mm")));
}

} // namespace
