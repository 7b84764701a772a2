// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <array>

// Which print formats are still open for the current slot, given the formats of the
// earlier slots. Slots 3 and 4 only get the formats that still fit on the page; when none
// fits, the slot is refused.
namespace FormatRules {

struct Outcome {
    std::array<bool, 9> enabled{};  // Option1 … Option9 usable
    std::array<bool, 9> unchoose{}; // Option1 … Option9 to be set unchosen
    int choose = 0;                 // a format (1 … 9) to choose automatically, 0 for none
    bool refuse = false;            // the page is full: no format at all
};

// `currentSlot` is 1 … 4; f1 … f3 are the chosen formats of slots 1 … 3 (0 when none).
Outcome apply(int currentSlot, int f1, int f2, int f3);

} // namespace FormatRules
