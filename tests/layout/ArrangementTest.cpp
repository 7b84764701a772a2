// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/layout/Arrangement.h"
#include "core/layout/PrintFormat.h"

namespace {

using namespace PrintFormat;
using PageGeometry::CmRect;
using Slots = std::array<SlotInput, 4>;

// kEmpty has neither picture nor format. kPictureWithoutFormat has a picture but format 0. The
// cases below expect that second input to give a Frameless slot when it is slot 1 or follows a
// formatless slot 3, and a Dropped one as slot 4 behind a large slot 3.
constexpr SlotInput kEmpty{false, 0};
constexpr SlotInput kPictureWithoutFormat{true, 0};

// Slots 1, 2, … filled with these formats; the rest empty.
Slots filled(std::initializer_list<int> formats)
{
    // Value-initialised, so every slot past the listed formats is {false, 0}. std::array::at
    // throws std::out_of_range if more than four formats are listed, so a mistyped case fails
    // loudly.
    Slots inputs{};
    std::size_t i = 0;
    for (int format : formats)
        inputs.at(i++) = SlotInput{true, format};
    return inputs;
}

// What one slot should come out as.
struct Expected {
    // The outcome is always compared; rect is only compared when the outcome is Placed, so none
    // and hidden leave it default-constructed.
    SlotOutcome outcome;
    CmRect rect;
};
// Lets the tables read size first and position second, then stores them in the rect as x, y, w, h.
// For example, at(10, 13, 0.5, 1) expects left 0.5, top 1, width 10 and height 13.
Expected at(double w, double h, double x, double y)
{
    return {SlotOutcome::Placed, {x, y, w, h}};
}
// Frameless and Dropped slots carry no meaningful rect, so both use an empty one.
const Expected none{SlotOutcome::Frameless, {}};
const Expected hidden{SlotOutcome::Dropped, {}};

// name becomes the suffix of the generated test name, so it may only contain letters, digits and
// underscores.
struct Case {
    std::string name;
    Slots inputs;
    std::array<Expected, 4> expected;
    std::vector<int> emptied; // slots that lose their picture (dropping an empty slot only hides it)
    std::vector<int> across;  // slots drawn like a large format
};

// gtest finds this overload by argument-dependent lookup and uses it when printing a failing
// parameter, so the report shows the case name rather than a dump of its bytes.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

// Builds a fresh vector on each call; the parameterised suite and the re-arranging history test
// both walk the same table.
std::vector<Case> cases()
{
    return {
        // The worked page layouts.
        {"9x9", filled({k9x9}), {at(9, 9, 1, 1), none, none, none}, {}, {}},
        {"10x13_9x11", filled({k10x13, k9x11}), {at(10, 13, 0.5, 1), at(9, 11, 11, 1), none, none}, {}, {}},
        {"9x13_10x10_7x10_10x13",
         filled({k9x13, k10x10, k7x10, k10x13}),
         {at(9, 13, 1, 1), at(10, 10, 10.5, 1), at(7, 10, 1, 15), at(10, 13, 10.5, 12)},
         {},
         {}},
        {"9x9_9x13_9x9_9x11",
         filled({k9x9, k9x13, k9x9, k9x11}),
         {at(9, 9, 1, 1), at(9, 13, 11, 1), at(9, 9, 1, 11), at(9, 11, 11, 15)},
         {},
         {}},
        {"E1_9x9_9x9_7x10_10x13",
         filled({k9x9, k9x9, k7x10, k10x13}),
         {at(9, 9, 1, 1), at(9, 9, 11, 1), at(7, 10, 1, 11), at(10, 13, 11, 11)},
         {},
         {}},
        {"9x9_9x9_9x9_10x15",
         filled({k9x9, k9x9, k9x9, k10x15}),
         {at(9, 9, 1, 1), at(9, 9, 11, 1), at(9, 9, 1, 11), none},
         {},
         {4}},
        {"9x9_9x9_13x18_9x9",
         filled({k9x9, k9x9, k13x18, k9x9}),
         {at(9, 9, 0.5, 1), at(9, 9, 11, 1), at(18, 13, 1, 14.5), hidden},
         {4},
         {3}},
        {"10x10_13x13", filled({k10x10, k13x13}), {at(10, 10, 0.5, 1), at(13, 13, 1, 14.5), none, none}, {}, {2}},
        {"9x11_10x15_10x13",
         filled({k9x11, k10x15, k10x13}),
         {at(9, 11, 1, 1), at(15, 10, 1, 14.5), at(10, 13, 10.5, 1), hidden},
         {},
         {2}},
        {"9x9_10x15_13x18",
         filled({k9x9, k10x15, k13x18}),
         {at(9, 9, 1, 1), at(15, 10, 1, 14.5), none, none},
         {},
         {2, 3}},
        {"X1_7x10_10x15_10x15",
         filled({k7x10, k10x15, k10x15}),
         {at(10, 7, 1.5, 21.5), at(15, 10, 1.5, 1), at(15, 10, 1.5, 11.5), hidden},
         {},
         {1, 2, 3}},
        {"13x18_9x9_9x11",
         filled({k13x18, k9x9, k9x11}),
         {at(18, 13, 1.5, 1), at(9, 9, 1.5, 15), at(9, 11, 10.5, 15), hidden},
         {},
         {1}},
        {"E2_13x18_9x13_9x9",
         filled({k13x18, k9x13, k9x9}),
         {at(18, 13, 1.5, 1), at(9, 13, 1.5, 15), at(9, 9, 11, 15), hidden},
         {},
         {1}},
        {"10x15_7x10_9x9",
         filled({k10x15, k7x10, k9x9}),
         {at(15, 10, 1.5, 1), at(7, 10, 1.5, 15), at(9, 9, 10, 15), hidden},
         {},
         {1}},
        {"X2_10x15_7x10_10x15",
         filled({k10x15, k7x10, k10x15}),
         {at(15, 10, 1.5, 1), at(10, 7, 1.5, 21.5), at(15, 10, 1.5, 11.5), hidden},
         {},
         {1, 2, 3}},
        {"10x15_9x9_13x13_9x9",
         filled({k10x15, k9x9, k13x13, k9x9}),
         {at(15, 10, 1.5, 1), at(9, 9, 1.5, 15), none, none},
         {},
         {1, 3}},
        {"X3_10x15_10x15_7x10",
         filled({k10x15, k10x15, k7x10}),
         {at(15, 10, 1.5, 1), at(15, 10, 1.5, 11.5), at(10, 7, 1.5, 21.5), hidden},
         {},
         {1, 2, 3}},
        {"10x15_10x15_9x9",
         filled({k10x15, k10x15, k9x9}),
         {at(15, 10, 1.5, 1), at(15, 10, 1.5, 11.5), hidden, hidden},
         {3},
         {1, 2}},
        {"10x15_13x18",
         filled({k10x15, k13x18}),
         {at(15, 10, 1.5, 1), at(18, 13, 1.5, 11.5), hidden, hidden},
         {},
         {1, 2}},
        {"13x13_10x15",
         filled({k13x13, k10x15}),
         {at(13, 13, 1.5, 1.5), at(15, 10, 1.5, 16), hidden, hidden},
         {},
         {1, 2}},
        {"13x18_13x13_9x9_9x9",
         filled({k13x18, k13x13, k9x9, k9x9}),
         {at(18, 13, 1.5, 1.5), at(13, 13, 1.5, 15), hidden, hidden},
         {3, 4},
         {1, 2}},

        // Slots that are not filled.
        {"no_slot_filled", Slots{}, {none, none, none, none}, {}, {}},
        {"slot1_picture_without_format",
         Slots{kPictureWithoutFormat, SlotInput{true, k9x9}, kEmpty, kEmpty},
         {none, none, none, none},
         {},
         {}},
        {"slot1_format_without_picture",
         Slots{SlotInput{false, k9x9}, kEmpty, kEmpty, kEmpty},
         {none, none, none, none},
         {},
         {}},
        {"slot4_after_slot3_without_format",
         Slots{SlotInput{true, k9x9}, SlotInput{true, k9x9}, kPictureWithoutFormat, SlotInput{true, k9x9}},
         {at(9, 9, 1, 1), at(9, 9, 11, 1), none, none},
         {},
         {}},
        {"slot4_picture_without_format_is_dropped",
         Slots{SlotInput{true, k9x9}, SlotInput{true, k9x9}, SlotInput{true, k13x13}, kPictureWithoutFormat},
         {at(9, 9, 0.5, 1), at(9, 9, 11, 1), at(13, 13, 1, 14.5), hidden},
         {4},
         {3}},

        // Columns and rows.
        {"two_10cm_frames_touch",
         filled({k10x10, k10x13}),
         {at(10, 10, 0.5, 1), at(10, 13, 10.5, 1), none, none},
         {},
         {}},
        {"7cm_frame_in_right_column", filled({k9x9, k7x10}), {at(9, 9, 1, 1), at(7, 10, 11, 1), none, none}, {}, {}},
        {"slot3_below_9x11",
         filled({k9x11, k9x9, k9x9}),
         {at(9, 11, 1, 1), at(9, 9, 11, 1), at(9, 9, 1, 13), none},
         {},
         {}},
        {"slot3_below_7x10",
         filled({k7x10, k9x9, k9x9}),
         {at(7, 10, 1, 1), at(9, 9, 11, 1), at(9, 9, 1, 12), none},
         {},
         {}},
        {"slot3_below_10x13",
         filled({k10x13, k9x9, k10x10}),
         {at(10, 13, 0.5, 1), at(9, 9, 11, 1), at(10, 10, 0.5, 15), none},
         {},
         {}},
        {"large_slot3_moves_7cm_slot1",
         filled({k7x10, k9x9, k13x13}),
         {at(7, 10, 0.5, 1), at(9, 9, 11, 1), at(13, 13, 1, 14.5), hidden},
         {},
         {3}},
        {"E1_with_10x10",
         filled({k9x11, k9x9, k7x10, k10x10}),
         {at(9, 11, 1, 1), at(9, 9, 11, 1), at(7, 10, 1, 13), at(10, 10, 11, 11)},
         {},
         {}},
        {"no_E1_after_9x11",
         filled({k9x9, k9x11, k7x10, k10x10}),
         {at(9, 9, 1, 1), at(9, 11, 11, 1), at(7, 10, 1, 11), at(10, 10, 10.5, 13)},
         {},
         {}},
        {"no_E2_after_13x13",
         filled({k13x13, k9x13, k9x9}),
         {at(13, 13, 1.5, 1), at(9, 13, 1.5, 15), at(9, 9, 10.5, 15), hidden},
         {},
         {1}},
        {"10cm_slot2_below_large",
         filled({k13x13, k10x13, k9x9}),
         {at(13, 13, 1.5, 1), at(10, 13, 0.5, 15), at(9, 9, 10.5, 15), hidden},
         {},
         {1}},
        {"13x18_13x18",
         filled({k13x18, k13x18}),
         {at(18, 13, 1.5, 1.5), at(18, 13, 1.5, 15), hidden, hidden},
         {},
         {1, 2}},
        {"small_large_large_frameless",
         filled({k9x9, k13x13, k10x15, k9x9}),
         {at(9, 9, 1, 1), at(13, 13, 1, 14.5), none, none},
         {},
         {2, 3}},

        // The across-lying arrangements need all three slots filled.
        {"no_X2_without_slot3", filled({k10x15, k7x10}), {at(15, 10, 1.5, 1), at(7, 10, 1.5, 15), none, none}, {}, {1}},
        {"no_X2_with_slot3_dropped_earlier",
         Slots{SlotInput{true, k10x15}, SlotInput{true, k7x10}, SlotInput{false, k10x15}, kEmpty},
         {at(15, 10, 1.5, 1), at(7, 10, 1.5, 15), none, none},
         {},
         {1}},
        {"no_X1_without_slot3", filled({k7x10, k10x15}), {at(7, 10, 1, 1), at(15, 10, 1, 14.5), none, none}, {}, {2}},
        {"no_X1_with_slot3_without_format",
         Slots{SlotInput{true, k7x10}, SlotInput{true, k10x15}, kPictureWithoutFormat, kEmpty},
         {at(7, 10, 1, 1), at(15, 10, 1, 14.5), none, none},
         {},
         {2}},
        {"no_X3_without_slot3",
         filled({k10x15, k10x15}),
         {at(15, 10, 1.5, 1), at(15, 10, 1.5, 11.5), hidden, hidden},
         {},
         {1, 2}},
    };
}

// Holds no state; each Case in cases() becomes one instance of the single test below.
class ArrangementRules : public ::testing::TestWithParam<Case> { };

TEST_P(ArrangementRules, places_drops_and_groups_every_slot)
{
    const Case& c = GetParam();
    // Slot numbers passed to result.slot() run from 1 to 4, while the case arrays are indexed from
    // 0, hence the k - 1 below.
    const Arrangement result = arrangePage(c.inputs);
    std::vector<int> emptied;
    std::vector<int> across;
    for (int k = 1; k <= 4; ++k) {
        // Labels every failure inside this iteration with its slot number.
        SCOPED_TRACE("slot " + std::to_string(k));
        const SlotArrangement& slot = result.slot(k);
        const Expected& expected = c.expected.at(std::size_t(k - 1));
        EXPECT_EQ(slot.outcome, expected.outcome);
        // Compared exactly: every expected coordinate and size is a whole or half centimetre,
        // which a double holds exactly.
        if (expected.outcome == SlotOutcome::Placed) {
            EXPECT_EQ(slot.rect.left, expected.rect.left);
            EXPECT_EQ(slot.rect.top, expected.rect.top);
            EXPECT_EQ(slot.rect.width, expected.rect.width);
            EXPECT_EQ(slot.rect.height, expected.rect.height);
        }
        const SlotInput& input = c.inputs.at(std::size_t(k - 1));
        // Only dropped slots that had a picture count. In "10x15_10x15_9x9", slots 3 and 4 are
        // both Dropped, but slot 4 was empty, so emptied is {3}.
        if (slot.outcome == SlotOutcome::Dropped && input.hasPicture)
            emptied.push_back(k);
        // The group is read whatever the outcome. In "9x9_9x9_9x9_10x15", slot 4 comes out
        // Frameless yet is still expected in across. The vectors are built in slot order, so the
        // expected lists must be ascending.
        if (input.hasPicture && input.format != 0 && slot.group == DrawingGroup::Across)
            across.push_back(k);
    }
    EXPECT_EQ(emptied, c.emptied);
    EXPECT_EQ(across, c.across);
}

// The fourth argument names each instance after Case::name, for example
// Pages/ArrangementRules.places_drops_and_groups_every_slot/9x9.
INSTANTIATE_TEST_SUITE_P(Pages, ArrangementRules, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return info.param.name; });

// The arrangement empties a dropped slot's source; the slot then counts as empty for good.
Slots afterDropping(Slots inputs, const Arrangement& arrangement)
{
    // Only Dropped slots lose their picture; their format stays. Frameless and Placed slots are
    // left as they are. inputs is a copy, so the caller's array is untouched.
    for (int k = 1; k <= 4; ++k) {
        if (arrangement.slot(k).outcome == SlotOutcome::Dropped)
            inputs.at(std::size_t(k - 1)).hasPicture = false;
    }
    return inputs;
}

// With four 9x9 slots, slot 4 fits. A 13x18 slot 3 then drops it, as in the case
// "9x9_9x9_13x18_9x9". After the drop empties slot 4, going back to 9x9 brings slot 3 back but
// leaves slot 4 Frameless: it has a format and no picture, like "slot1_format_without_picture".
TEST(ArrangementHistory, dropped_slot_stays_dropped_after_going_back_to_the_earlier_format)
{
    Slots inputs = filled({k9x9, k9x9, k9x9, k9x9});
    EXPECT_EQ(arrangePage(inputs).slot(4).outcome, SlotOutcome::Placed);

    // Index 2 is slot 3.
    inputs[2].format = k13x18;
    const Arrangement large = arrangePage(inputs);
    ASSERT_EQ(large.slot(4).outcome, SlotOutcome::Dropped);
    inputs = afterDropping(inputs, large);

    inputs[2].format = k9x9;
    const Arrangement back = arrangePage(inputs);
    EXPECT_EQ(back.slot(3).outcome, SlotOutcome::Placed);
    EXPECT_EQ(back.slot(4).outcome, SlotOutcome::Frameless);
    // Checks that the emptied picture is really gone from the inputs, not just hidden by the
    // arrangement.
    EXPECT_FALSE(inputs[3].hasPicture);
}

// Feeding the arrangement's own result back must be a fixed point. Outcomes and rects must match
// for every slot, including the default rects of Frameless and Dropped slots.
TEST(ArrangementHistory, arranging_an_arranged_page_again_changes_nothing)
{
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        const Arrangement first = arrangePage(c.inputs);
        const Arrangement second = arrangePage(afterDropping(c.inputs, first));
        for (int k = 1; k <= 4; ++k) {
            EXPECT_EQ(second.slot(k).outcome, first.slot(k).outcome) << "slot " << k;
            EXPECT_EQ(second.slot(k).rect, first.slot(k).rect) << "slot " << k;
            // The group is only checked for slots that still hold a picture after the drop. It
            // uses the free function drawingGroup on the emptied inputs rather than a second
            // arrangePage result.
            if (c.inputs.at(std::size_t(k - 1)).hasPicture && first.slot(k).outcome != SlotOutcome::Dropped) {
                EXPECT_EQ(drawingGroup(afterDropping(c.inputs, first), k), first.slot(k).group) << "slot " << k;
            }
        }
    }
}

} // namespace
