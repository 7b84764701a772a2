// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "core/modes/PassportLayout.h"
#include "core/units/TwipsRect.h"

// Where the passport window puts what it needs for the choice between its two sheets, around
// the places PassportLayout gives: the two option buttons stacked at the left end of the note
// Label1's place, the note in the rest of it, and the enlarged biometric photo (35 : 45) as
// large as fits in the enlarged preview's area and centred there. Twips before rounding.
namespace SheetChoiceLayout {

// The option buttons take at most this width, and never more than half of Label1's place.
inline constexpr double kOptionWidth = 2400;
// Between the option buttons and the note.
inline constexpr double kGap = 100;

struct Layout {
    TwipsRect optPassbildbogen; // in the window
    TwipsRect optBiometrisch;   // in the window
    TwipsRect label1;           // in the window
    TwipsRect picBiometrisch;   // in picVorschau2
};

Layout layout(const PassportLayout::Layout& passport);

} // namespace SheetChoiceLayout
