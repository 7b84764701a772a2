// SPDX-License-Identifier: GPL-2.0-or-later
#include "core/layout/FormatRules.h"

#include "core/layout/PrintFormat.h"

#include <initializer_list>

namespace FormatRules {
namespace {

using namespace PrintFormat;

bool small(int format)
{
    // Format 0 means none chosen, so it counts as neither small nor large.
    return format != 0 && isSmall(format);
}
bool large(int format)
{
    return format != 0 && isLarge(format);
}

Outcome openOnly(std::initializer_list<int> open, std::initializer_list<int> unchosen = {})
{
    Outcome outcome;
    for (int format : open)
        outcome.enabled[std::size_t(format - 1)] = true;
    for (int format : unchosen)
        outcome.unchoose[std::size_t(format - 1)] = true;
    return outcome;
}

Outcome openAll()
{
    return openOnly({1, 2, 3, 4, 5, 6, 7, 8, 9});
}

Outcome refused()
{
    // A refused slot has no format enabled and all nine unchosen.
    Outcome outcome;
    outcome.unchoose.fill(true);
    outcome.refuse = true;
    return outcome;
}

// Option6 stays chosen where it is only disabled: a slot keeps a 10 x 15 it already has.
Outcome smallFormatsButKeep10x15()
{
    return openOnly({1, 2, 3, 4, 5, 9}, {k13x13, k13x18});
}
Outcome smallFormatsAnd10x15()
{
    return openOnly({1, 2, 3, 4, 5, 6, 9}, {k13x13, k13x18});
}

Outcome thirdSlot(int f1, int f2)
{
    // These exact pairs are tested before the general small and large cases, so they open 10 x 15
    // along with the small formats.
    if (f1 == k7x10 && f2 == k10x15)
        return smallFormatsAnd10x15();
    if (small(f1) && small(f2))
        return openAll();
    if (small(f1) && large(f2))
        return smallFormatsButKeep10x15();
    // Two 10 x 15 slots leave room only for 7 x 10, which is chosen automatically; formats 1 … 8
    // are unchosen, format 9 is left as it was.
    if (f1 == k10x15 && f2 == k10x15) {
        Outcome outcome = openOnly({k7x10}, {1, 2, 3, 4, 5, 6, 7, 8});
        outcome.choose = k7x10;
        return outcome;
    }
    if (f1 == k10x15 && f2 == k7x10)
        return smallFormatsAnd10x15();
    if (large(f1) && small(f2))
        return smallFormatsButKeep10x15();
    // Every other pair, including a slot 1 or 2 without a format, refuses slot 3.
    return refused();
}

Outcome fourthSlot(int f1, int f2, int f3)
{
    // Slot 4 is only open when all three earlier formats are small; 10 x 15, 13 x 13 and 13 x 18
    // are then unchosen.
    if (small(f1) && small(f2) && small(f3))
        return openOnly({1, 2, 3, 4, 5, 9}, {k10x15, k13x13, k13x18});
    return refused();
}

} // namespace

Outcome apply(int currentSlot, int f1, int f2, int f3)
{
    switch (currentSlot) {
    case 3:
        return thirdSlot(f1, f2);
    case 4:
        return fourthSlot(f1, f2, f3);
    default:
        // Slots 1 and 2, and any other slot number, get all nine formats.
        return openAll();
    }
}

} // namespace FormatRules
