// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include "core/layout/FormatRules.h"
#include "core/layout/PrintFormat.h"

using namespace PrintFormat;

namespace {

// One row of the rules table: slot is the slot being edited, f1 to f3 are the formats already
// chosen for slots 1 to 3 with 0 for none, choose is the format the rules pick on their own (0
// when they pick none), and refuse says whether the page cannot take this slot.
struct RuleCase {
    const char* name;
    int slot, f1, f2, f3;
    const char* enabled;  // nine characters, '1' for an enabled Option1 … Option9
    const char* unchosen; // nine characters, '1' where the option is set unchosen
    int choose;
    bool refuse;
};

// Shorthands for rows where all nine flags are set or none are.
constexpr const char* kAll = "111111111";
constexpr const char* kNone = "000000000";

// Each refused row disables all nine options and marks all nine unchosen; rows for slots 1 and 2
// open everything, while from slot 3 on the earlier formats narrow the choice, e.g. two 10x15
// leave only Option9 enabled and make the rules choose k7x10 themselves.
const RuleCase kRuleCases[] = {
    {"slot1_opens_all", 1, 0, 0, 0, kAll, kNone, 0, false},
    {"slot2_opens_all_even_after_large", 2, k13x18, 0, 0, kAll, kNone, 0, false},
    {"slot3_7x10_then_10x15", 3, k7x10, k10x15, 0, "111111001", "000000110", 0, false},
    {"slot3_small_small", 3, k9x9, k10x13, 0, kAll, kNone, 0, false},
    {"slot3_small_then_large", 3, k9x11, k13x13, 0, "111110001", "000000110", 0, false},
    {"slot3_small_then_10x15_keeps_option6", 3, k10x10, k10x15, 0, "111110001", "000000110", 0, false},
    {"slot3_two_10x15_choose_7x10", 3, k10x15, k10x15, 0, "000000001", "111111110", k7x10, false},
    {"slot3_10x15_then_7x10", 3, k10x15, k7x10, 0, "111111001", "000000110", 0, false},
    {"slot3_large_then_small", 3, k13x18, k9x13, 0, "111110001", "000000110", 0, false},
    {"slot3_two_13x18_refused", 3, k13x18, k13x18, 0, kNone, "111111111", 0, true},
    {"slot3_10x15_then_13x13_refused", 3, k10x15, k13x13, 0, kNone, "111111111", 0, true},
    {"slot3_slot1_without_format_refused", 3, 0, k9x9, 0, kNone, "111111111", 0, true},
    {"slot3_slot2_without_format_refused", 3, k9x9, 0, 0, kNone, "111111111", 0, true},
    {"slot4_all_small", 4, k9x9, k7x10, k10x13, "111110001", "000001110", 0, false},
    {"slot4_third_10x15_refused", 4, k9x9, k9x9, k10x15, kNone, "111111111", 0, true},
    {"slot4_first_large_refused", 4, k13x13, k9x9, k9x9, kNone, "111111111", 0, true},
    {"slot4_slot3_without_format_refused", 4, k9x9, k9x9, 0, kNone, "111111111", 0, true},
};

// An empty fixture that only carries the row type for TEST_P.
class FormatRulesTable : public ::testing::TestWithParam<RuleCase> { };

TEST_P(FormatRulesTable, opens_unchooses_and_refuses_as_the_page_allows)
{
    const RuleCase& c = GetParam();
    const FormatRules::Outcome outcome = FormatRules::apply(c.slot, c.f1, c.f2, c.f3);
    // Compares each option's two flags with the row's characters, where '1' means true.
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(testing::Message() << "Option" << i + 1);
        EXPECT_EQ(outcome.enabled[std::size_t(i)], c.enabled[i] == '1');
        EXPECT_EQ(outcome.unchoose[std::size_t(i)], c.unchosen[i] == '1');
    }
    EXPECT_EQ(outcome.choose, c.choose);
    EXPECT_EQ(outcome.refuse, c.refuse);
}

// Each instantiated test is named after its row, so row names must stay unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(AllRows, FormatRulesTable, ::testing::ValuesIn(kRuleCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
