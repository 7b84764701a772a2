// SPDX-License-Identifier: GPL-2.0-or-later
#include "core/modes/SheetChoiceLayout.h"

#include <algorithm>

#include "core/modes/BiometricSheet.h"

namespace SheetChoiceLayout {

// Splits Label1's place into two option buttons stacked at its left and the note to their right,
// each button half the note's height. Example: a note 6000 × 600 gives buttons 2400 × 300 and a
// note 3500 wide starting 2500 further right; a note 3000 wide caps the buttons at 1500.
Layout layout(const PassportLayout::Layout& passport)
{
    const TwipsRect& note = passport.controls.label1;
    const double optionWidth = std::min(kOptionWidth, note.width / 2);
    const double optionHeight = note.height / 2;
    Layout l;
    l.optPassbildbogen = {note.left, note.top, optionWidth, optionHeight};
    l.optBiometrisch = {note.left, note.top + optionHeight, optionWidth, optionHeight};
    l.label1 = {note.left + optionWidth + kGap, note.top, note.width - optionWidth - kGap, note.height};
    // The proportion comes from the biometric photo's millimetre sizes. The result is relative to
    // picVorschau2, not the window, unlike the other three places.
    l.picBiometrisch = ModeWindowLayout::fitProportion(passport.picVorschau2, BiometricSheet::kPhotoWidthMm,
                                                       BiometricSheet::kPhotoHeightMm);
    return l;
}

} // namespace SheetChoiceLayout
