// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "QtPrinting.h"
#include "core/layout/PageGeometry.h"
#include "core/print/PaperPlacement.h"

namespace {

using PageGeometry::CmRect;

// A preview of the usual proportion 0.707 and the two sheets the program meets most.
constexpr double kP1W = 2121;
constexpr double kP1H = 3000;
constexpr PreviewToPaper kOnA4{kP1W, kP1H, 11906, 16838};
constexpr PreviewToPaper kOnLetter{kP1W, kP1H, 12240, 15840};

// Precision of the single-precision positions the printer takes, near 17000 twips.
constexpr double kTolerance = 0.01;

TwipsRect previewFrame(const CmRect& cm)
{
    return PageGeometry::toPreviewTwips(cm, kP1W, kP1H);
}

// Centimetres of the layout on a sheet: c × PW ÷ 21 across and c × PH ÷ 29.7 down.
double acrossCm(const PreviewToPaper& paper, double cm)
{
    return cm * paper.paperWidth / 21;
}
double downCm(const PreviewToPaper& paper, double cm)
{
    return cm * paper.paperHeight / 29.7;
}

void expectNear(const TwipsRect& actual, const TwipsRect& expected)
{
    EXPECT_NEAR(actual.left, expected.left, kTolerance) << "left";
    EXPECT_NEAR(actual.top, expected.top, kTolerance) << "top";
    EXPECT_NEAR(actual.width, expected.width, kTolerance) << "width";
    EXPECT_NEAR(actual.height, expected.height, kTolerance) << "height";
}

// A frame laid out in centimetres, on a sheet.
struct FrameOnSheet {
    const char* name;
    PreviewToPaper paper;
    CmRect cm;
};

TEST(PreviewToPaper, a_layout_measure_lands_at_its_centimetres_of_the_printer_page)
{
    const FrameOnSheet rows[] = {
        {"9x13 at (1, 1) on A4", kOnA4, {1, 1, 9, 13}},
        {"10x7 across the bottom band on A4", kOnA4, {1.5, 21.5, 10, 7}},
        {"10x13 at the right page edge on A4", kOnA4, {11, 11, 10, 13}},
        {"9x9 at (1, 1) on letter: stretched differently across and down", kOnLetter, {1, 1, 9, 9}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        expectNear(row.paper.frameOnPaper(previewFrame(row.cm)),
                   {acrossCm(row.paper, row.cm.left), downCm(row.paper, row.cm.top), acrossCm(row.paper, row.cm.width),
                    downCm(row.paper, row.cm.height)});
    }
}

struct Placement {
    std::string name;
    int keepAspect;
    QSizeF copyHimetric;
    TwipsRect frame; // preview twips
    PreviewToPaper paper;
    TwipsRect expected;
};

void PrintTo(const Placement& p, std::ostream* os)
{
    *os << p.name;
}

class PictureOnPaper : public ::testing::TestWithParam<Placement> { };

TEST_P(PictureOnPaper, lands_where_the_preview_shows_it)
{
    const Placement& p = GetParam();
    expectNear(PaperPlacement::pictureOnPaper(p.keepAspect, p.copyHimetric, p.frame, p.paper), p.expected);
}

// The 9 x 13 cm frame at (1, 1) on A4: 9 cm across is W, 13 cm down is H.
const double kL = acrossCm(kOnA4, 1);
const double kT = downCm(kOnA4, 1);
const double kW = acrossCm(kOnA4, 9);
const double kH = downCm(kOnA4, 13);

INSTANTIATE_TEST_SUITE_P(
    Pictures, PictureOnPaper,
    ::testing::Values(
        Placement{
            "stretched_over_the_whole_frame", 0, {3000, 2000}, previewFrame({1, 1, 9, 13}), kOnA4, {kL, kT, kW, kH}},
        // A 3 : 2 photo turned upright (2 : 3) is relatively higher than 9 : 13: full height,
        // white bands left and right.
        Placement{"turned_3_2_photo_in_9x13_fills_the_height",
                  1,
                  {2000, 3000},
                  previewFrame({1, 1, 9, 13}),
                  kOnA4,
                  {kL + kW / 2 - kH * 2 / 3 / 2, kT, kH * 2 / 3, kH}},
        // The same photo as loaded (3 : 2) is relatively wider: full width, bands above and below.
        Placement{"loaded_3_2_photo_in_9x13_fills_the_width",
                  1,
                  {3000, 2000},
                  previewFrame({1, 1, 9, 13}),
                  kOnA4,
                  {kL, kT + kH / 2 - kW * 2 / 3 / 2, kW, kW * 2 / 3}},
        // Proportions equal on the preview's frame: the whole frame.
        Placement{"equal_proportions_fill_the_frame",
                  1,
                  {1000, 1500},
                  {100, 200, 1000, 1500},
                  kOnA4,
                  {100 * 11906.0 / kP1W, 200 * 16838.0 / kP1H, 1000 * 11906.0 / kP1W, 1500 * 16838.0 / kP1H}},
        // On letter paper 9 cm are 5245.7 twips across but only 4800 down. On the preview's
        // frame the almost square photo is a hair wider, so it fills the paper width and keeps
        // its own proportions there: it overruns the frame's height on paper.
        Placement{"letter_page_keeps_the_choice_made_on_the_preview",
                  1,
                  {1000, 999},
                  previewFrame({1, 1, 9, 9}),
                  kOnLetter,
                  {acrossCm(kOnLetter, 1),
                   downCm(kOnLetter, 1) + downCm(kOnLetter, 9) / 2 - acrossCm(kOnLetter, 9) * 0.999 / 2,
                   acrossCm(kOnLetter, 9), acrossCm(kOnLetter, 9) * 0.999}},
        // A greyed keep-aspect box (2, only ever read from a settings file) does not fit.
        Placement{
            "greyed_keep_aspect_stretches", 2, {3000, 2000}, previewFrame({1, 1, 9, 13}), kOnA4, {kL, kT, kW, kH}},
        // A collapsed frame (a slot the arrangement left without room) draws into nothing.
        Placement{"collapsed_frame_gives_an_empty_rectangle", 1, {3000, 2000}, {}, kOnA4, {0, 0, 0, 0}}),
    [](const auto& info) { return info.param.name; });

} // namespace
