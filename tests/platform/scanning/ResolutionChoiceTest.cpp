// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include "QtPrinting.h"
#include "platform/scanning/ResolutionChoice.h"

namespace {

using Constraint = ResolutionChoice::Constraint;
using Kind = Constraint::Kind;

// A constraint, the sorted list without duplicates that it should offer, and the index preselected
// in that list, or -1 when nothing is offered.
struct Case {
    const char* name;
    Constraint constraint;
    QList<int> offered;
    int preselected;
};

TEST(ResolutionChoice, offers_the_devices_resolutions_with_300_dpi_or_the_nearest_preselected)
{
    // Traces: 600, 150, 300, 75, 300 sorts and drops the second 300, so 300 sits at index 2. 299.6
    // and 72.4 round to 300 and 72. Without 300, 200 and 400 are equally near, and the lower, 200,
    // wins. A range keeps the usual values inside it, such as 500 being left out of 100–600, or
    // only its ends when none fall inside.
    const std::vector<Case> cases = {
        {"list with 300", {Kind::List, {600, 150, 300, 75, 300}, 0, 0, 0}, {75, 150, 300, 600}, 2},
        {"list without 300", {Kind::List, {100, 200, 400, 1200}, 0, 0, 0}, {100, 200, 400, 1200}, 1},
        {"list of fractions", {Kind::List, {299.6, 72.4}, 0, 0, 0}, {72, 300}, 1},
        {"range in single steps", {Kind::Range, {}, 1, 1200, 1}, {75, 100, 150, 200, 300, 400, 600, 1200}, 4},
        {"range in steps of 100", {Kind::Range, {}, 100, 600, 100}, {100, 200, 300, 400, 600}, 2},
        {"range of one value", {Kind::Range, {}, 50, 50, 0}, {50}, 0},
        {"range between usual values", {Kind::Range, {}, 310, 390, 1}, {310, 390}, 0},
        {"no constraint", {Kind::None, {}, 0, 0, 0}, {75, 100, 150, 200, 300, 400, 600, 1200}, 4},
        {"empty list", {Kind::List, {}, 0, 0, 0}, {}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The offered list feeds preselected, which so always sees a sorted list.
        const QList<int> offered = ResolutionChoice::offered(c.constraint);
        EXPECT_EQ(offered, c.offered);
        EXPECT_EQ(ResolutionChoice::preselected(offered), c.preselected);
    }
}

} // namespace
