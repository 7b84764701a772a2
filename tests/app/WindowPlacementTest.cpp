// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include "QtPrinting.h"
#include "app/WindowPlacement.h"

namespace {

// Checks WindowPlacement::fitOnScreen with two screens side by side; the left one is also the
// fallback. Each case gives a wanted rectangle and the exact rectangle it must become. The window
// goes to the screen holding its top left corner, else the one holding its centre, else the one it
// overlaps most, else the fallback. There it is shrunk to the available area and moved inside it.
const QRect kLeftScreen(0, 0, 1280, 1000); // available area: a panel takes the bottom
const QRect kRightScreen(1280, 0, 1920, 1050);

TEST(WindowPlacementTest, the_window_fits_the_screen_it_lands_on)
{
    const struct {
        const char* name;
        QRect wanted;
        QRect placed;
    } cases[] = {
        {"inside: kept", QRect(100, 80, 600, 500), QRect(100, 80, 600, 500)},
        {"999999 twips wide and high: the whole area", QRect(100, 80, 66666, 66666), kLeftScreen},
        {"too wide only: as wide as the area, kept down", QRect(100, 80, 5000, 500), QRect(0, 80, 1280, 500)},
        {"hanging over the bottom: moved up", QRect(100, 700, 600, 500), QRect(100, 500, 600, 500)},
        {"left of the screen: moved in", QRect(-300, 80, 600, 500), QRect(0, 80, 600, 500)},
        {"corner on the right screen: fitted there", QRect(1500, 900, 2500, 600), QRect(1280, 450, 1920, 600)},
        {"corner on the left screen, most of it on the right", QRect(1000, 100, 800, 400), QRect(480, 100, 800, 400)},
        {"corner on no screen, centre on the right one", QRect(1200, -200, 800, 600), QRect(1280, 0, 800, 600)},
        {"corner and centre on no screen: most of it on the left", QRect(-500, -400, 1200, 900),
         QRect(0, 0, 1200, 900)},
        {"on no screen: centred on the fallback", QRect(90000, -90000, 600, 500), QRect(340, 250, 600, 500)},
        {"on no screen and too large: the fallback's area", QRect(90000, 0, 9000, 9000), kLeftScreen},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // For example, (1500, 900, 2500, 600) has its corner on the right screen. It is cut to
        // that screen's width of 1920 at x 1280 and moved up to y 450, so its bottom meets 1050.
        EXPECT_EQ(WindowPlacement::fitOnScreen(c.wanted, {kLeftScreen, kRightScreen}, kLeftScreen), c.placed);
    }
}

} // namespace
