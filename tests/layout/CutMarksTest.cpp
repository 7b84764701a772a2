// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "QtPrinting.h"
#include "core/layout/CutMarks.h"
#include "core/layout/PageGeometry.h"

namespace {

using PageGeometry::CmRect;

// A preview of the usual proportion 0.707.
constexpr double kP1W = 2121;
constexpr double kP1H = 3000;

// The eight marks of a frame whose edges are l, t, r, b, dx long across and dy long down.
std::array<QLineF, 8> expectedMarks(double l, double t, double r, double b, double dx, double dy)
{
    return {{
        {l, t, l, t - dy},
        {l, t, l - dx, t}, // top left: up, left
        {r, t, r, t - dy},
        {r, t, r + dx, t}, // top right: up, right
        {r, b, r, b + dy},
        {r, b, r + dx, b}, // bottom right: down, right
        {l, b, l, b + dy},
        {l, b, l - dx, b}, // bottom left: down, left
    }};
}

void expectMarks(const std::array<QLineF, 8>& marks, const std::array<QLineF, 8>& expected, double tolerance)
{
    for (std::size_t i = 0; i < marks.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_NEAR(marks[i].x1(), expected[i].x1(), tolerance);
        EXPECT_NEAR(marks[i].y1(), expected[i].y1(), tolerance);
        EXPECT_NEAR(marks[i].x2(), expected[i].x2(), tolerance);
        EXPECT_NEAR(marks[i].y2(), expected[i].y2(), tolerance);
    }
}

TEST(CutMarks, eight_marks_of_0_3_cm_continue_the_frame_edges_outward_from_its_corners)
{
    const double d = 0.3 * 1440 / 2.54; // 170.08 twips on any sheet
    const struct {
        const char* name;
        PreviewToPaper paper;
        CmRect cm;
    } rows[] = {
        {"9x13 at (1, 1) on A4", {kP1W, kP1H, 11906, 16838}, {1, 1, 9, 13}},
        {"15x10 at (1.5, 11.5) on letter", {kP1W, kP1H, 12240, 15840}, {1.5, 11.5, 15, 10}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto across = [&](double cm) { return cm * row.paper.paperWidth / 21; };
        const auto down = [&](double cm) { return cm * row.paper.paperHeight / 29.7; };
        expectMarks(PaperPlacement::cutMarks(PageGeometry::toPreviewTwips(row.cm, kP1W, kP1H), row.paper),
                    expectedMarks(across(row.cm.left), down(row.cm.top), across(row.cm.left + row.cm.width),
                                  down(row.cm.top + row.cm.height), d, d),
                    0.01); // single precision near 17000 twips
    }
}

TEST(CutMarks, in_the_preview_they_stand_at_the_frame_corners_0_3_cm_of_the_page_long)
{
    // 9 x 13 cm at (1, 1): 101 twips per cm across and 101.01 down in a 2121 x 3000 preview.
    const TwipsRect frame = PageGeometry::toPreviewTwips({1, 1, 9, 13}, kP1W, kP1H);
    expectMarks(PaperPlacement::cutMarksInPreview(frame, kP1W, kP1H),
                expectedMarks(101, 101.0101, 1010, 1414.1414, 0.3 * 101, 0.3 * 101.0101), 0.01);
}

TEST(CutMarks, a_slot_gets_them_when_it_asks_has_a_picture_and_a_frame)
{
    const TwipsRect placed{101, 101, 909, 1313};
    const struct {
        std::string name;
        std::uint8_t cutMarks;
        QString source;
        TwipsRect frame;
        bool expected;
    } rows[] = {
        {"asked for", 1, QStringLiteral("/bilder/a.jpg"), placed, true},
        {"not asked for", 0, QStringLiteral("/bilder/a.jpg"), placed, false},
        {"no picture", 1, QString(), placed, false},
        {"frame collapsed: no room on the page", 1, QStringLiteral("/bilder/a.jpg"), TwipsRect{}, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ImageSlot slot;
        slot.cutMarks = row.cutMarks;
        slot.source = row.source;
        EXPECT_EQ(PaperPlacement::slotGetsCutMarks(slot, row.frame), row.expected);
    }
}

} // namespace
