// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/layout/Arrangement.h"
#include "core/layout/FormatRules.h"
#include "core/layout/PrintFormat.h"

namespace {

using Sequence = std::vector<int>; // the formats of slots 1, 2, … in the order they were chosen

// Every sequence of format choices the format rules let a user make slot by slot: slots 1 and
// 2 take any format, slots 3 and 4 one of the formats left open (or the one chosen for them),
// and a refused slot ends the sequence. Sequences of one to four filled slots.
std::vector<Sequence> allowedSequences()
{
    std::vector<Sequence> sequences;
    std::function<void(Sequence)> extend = [&](Sequence chosen) {
        if (!chosen.empty())
            sequences.push_back(chosen);
        if (chosen.size() == 4)
            return;
        const int slot = int(chosen.size()) + 1;
        auto earlier = [&](int k) { return k < slot ? chosen.at(std::size_t(k - 1)) : 0; };
        const FormatRules::Outcome rules = FormatRules::apply(slot, earlier(1), earlier(2), earlier(3));
        if (rules.refuse)
            return;
        for (int format = 1; format <= PrintFormat::kCount; ++format) {
            const bool open = rules.choose != 0 ? format == rules.choose : rules.enabled.at(std::size_t(format - 1));
            if (!open)
                continue;
            Sequence next = chosen;
            next.push_back(format);
            extend(next);
        }
    };
    extend({});
    return sequences;
}

std::string describe(const Sequence& sequence)
{
    std::string text;
    for (int format : sequence)
        text += (text.empty() ? "" : ", ") + PrintFormat::caption(format).toStdString();
    return text;
}

bool overlap(const PageGeometry::CmRect& a, const PageGeometry::CmRect& b)
{
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height
        && b.top < a.top + a.height;
}

TEST(ArrangementEnumeration, every_sequence_the_format_rules_allow_is_placed_in_full)
{
    const std::vector<Sequence> sequences = allowedSequences();
    std::vector<std::size_t> perLength(5, 0);
    std::vector<std::string> faults;
    for (const Sequence& sequence : sequences) {
        ++perLength.at(sequence.size());
        std::array<SlotInput, 4> inputs{};
        for (std::size_t i = 0; i < sequence.size(); ++i)
            inputs.at(i) = SlotInput{true, sequence[i]};
        const Arrangement arrangement = arrangePage(inputs);
        for (int k = 1; k <= int(sequence.size()); ++k) {
            const SlotArrangement& slot = arrangement.slot(k);
            if (slot.outcome != SlotOutcome::Placed) {
                faults.push_back(describe(sequence) + ": slot " + std::to_string(k)
                                 + (slot.outcome == SlotOutcome::Dropped ? " dropped" : " frameless"));
                continue;
            }
            const PageGeometry::CmRect& r = slot.rect;
            if (r.left < 0 || r.top < 0 || r.left + r.width > PageGeometry::kPageWidthCm
                || r.top + r.height > PageGeometry::kPageHeightCm)
                faults.push_back(describe(sequence) + ": slot " + std::to_string(k) + " leaves the page");
            for (int j = 1; j < k; ++j) {
                if (arrangement.slot(j).outcome == SlotOutcome::Placed && overlap(arrangement.slot(j).rect, r))
                    faults.push_back(describe(sequence) + ": slots " + std::to_string(j) + " and " + std::to_string(k)
                                     + " overlap");
            }
        }
    }

    // The enumeration itself must reach every length, or the check above proves little.
    for (std::size_t length = 1; length <= 4; ++length)
        EXPECT_GT(perLength.at(length), 0u) << "no sequence of " << length << " slots";

    std::string report;
    for (const std::string& fault : faults)
        report += "\n  " + fault;
    EXPECT_TRUE(faults.empty()) << faults.size() << " of " << sequences.size() << " sequences fail:" << report;
}

} // namespace
