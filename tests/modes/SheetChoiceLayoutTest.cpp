// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include "ModeGeometryExpect.h"
#include "core/modes/SheetChoiceLayout.h"

namespace {

// The sheet-choice layout is derived from a passport layout; the biometric photo keeps a 35 : 45
// shape, such as 3535 × 4545 at the design size.
TEST(SheetChoiceLayout, options_before_the_note_and_the_biometric_photo_centred_in_its_area)
{
    struct Case {
        const char* name;
        ModeWindowLayout::WindowSize window;
        TwipsRect optBiometrisch;
        TwipsRect label1;
        TwipsRect picBiometrisch;
    };
    const Case cases[] = {
        // Label1 at 2715, 5150, 6635 × 615; picVorschau2 4450 × 4545.
        {"design size", {9600, 7200}, {2715, 5457.5, 2400, 307.5}, {5215, 5150, 4135, 615}, {457.5, 0, 3535, 4545}},
        // Label1 3035 wide: the options take half of it; picVorschau2 2650 × 2345.
        {"smallest",
         {6000, 5000},
         {2715, 3257.5, 1517.5, 307.5},
         {4332.5, 2950, 1417.5, 615},
         {413.056, 0, 1823.889, 2345}},
        // picVorschau2 2650 × 9345: the photo takes the whole width.
        {"narrow and tall",
         {6000, 12000},
         {2715, 10257.5, 1517.5, 307.5},
         {4332.5, 9950, 1417.5, 615},
         {0, 2968.929, 2650, 3407.143}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A 3 : 4 picture with the aspect ratio kept, as the sheet-choice layout only reads the
        // passport layout's rectangles.
        const PassportLayout::Layout passport = PassportLayout::layout(c.window, QSizeF(3000, 4000), true);
        const SheetChoiceLayout::Layout l = SheetChoiceLayout::layout(passport);
        expectRect("optBiometrisch", l.optBiometrisch, c.optBiometrisch);
        // The sheet option sits directly above the biometric one, with the same left edge and
        // size.
        expectRect("optPassbildbogen", l.optPassbildbogen,
                   {c.optBiometrisch.left, c.optBiometrisch.top - c.optBiometrisch.height, c.optBiometrisch.width,
                    c.optBiometrisch.height});
        expectRect("Label1", l.label1, c.label1);
        expectRect("picBiometrisch", l.picBiometrisch, c.picBiometrisch);
    }
}

} // namespace
