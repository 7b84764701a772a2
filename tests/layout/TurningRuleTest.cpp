// SPDX-License-Identifier: GPL-2.0-or-later
// Turning by the picture: the rotate tick that lays a picture's longer side along its frame's.

#include <gtest/gtest.h>

#include "core/layout/PictureCopy.h"
#include "core/layout/PrintFormat.h"
#include "core/layout/TurningRule.h"

namespace {

using namespace PrintFormat;

// Three picture sizes for the cases below: one wider than tall, one taller than wide and one
// square. Only their proportions matter to the rule.
const QSizeF kLandscape(4000, 3000);
const QSizeF kPortrait(3000, 4000);
const QSizeF kSquare(3000, 3000);

// One row of the table. It holds the loaded picture's size and the format number and drawing group
// passed to rotateForFrame, plus the tick the rule must return. A nullopt here means the rule
// gives no tick and leaves the checkbox as it is.
struct TurningCase {
    const char* name;
    QSizeF loaded;
    int format;
    DrawingGroup group;
    std::optional<std::uint8_t> expected;
};

} // namespace

TEST(TurningRule, lays_the_longer_side_along_the_frame_or_leaves_the_tick)
{
    // In every row that expects a tick, a portrait picture gets 1 and a landscape picture gets 0,
    // whichever group the frame is in. "barely portrait" shows that a one-pixel difference (2999
    // against 3000) already counts as portrait. The nullopt rows cover a square picture, square
    // frames, format 0 and an empty size.
    const TurningCase cases[] = {
        {"landscape photo, upright 9x13", kLandscape, k9x13, DrawingGroup::Upright, 0},
        {"portrait photo, upright 9x13", kPortrait, k9x13, DrawingGroup::Upright, 1},
        {"landscape photo, across 10x15", kLandscape, k10x15, DrawingGroup::Across, 0},
        {"portrait photo, across 10x15", kPortrait, k10x15, DrawingGroup::Across, 1},
        {"portrait photo, across 13x18", kPortrait, k13x18, DrawingGroup::Across, 1},
        {"portrait photo, 7x10 upright", kPortrait, k7x10, DrawingGroup::Upright, 1},
        {"portrait photo, 7x10 lying across", kPortrait, k7x10, DrawingGroup::Across, 1},
        {"landscape photo, 7x10 lying across", kLandscape, k7x10, DrawingGroup::Across, 0},
        {"barely portrait", QSizeF(2999, 3000), k10x13, DrawingGroup::Upright, 1},
        {"square photo", kSquare, k9x13, DrawingGroup::Upright, std::nullopt},
        {"square frame 9x9", kPortrait, k9x9, DrawingGroup::Upright, std::nullopt},
        {"square frame 10x10", kLandscape, k10x10, DrawingGroup::Upright, std::nullopt},
        {"square frame 13x13", kPortrait, k13x13, DrawingGroup::Across, std::nullopt},
        {"no format yet", kPortrait, 0, DrawingGroup::Upright, std::nullopt},
        {"no picture", QSizeF(), k9x13, DrawingGroup::Upright, std::nullopt},
    };
    for (const TurningCase& c : cases) {
        // Puts the case name on any failure in this iteration, so a broken row can be found in the
        // table.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rotateForFrame(c.loaded, c.format, c.group), c.expected);
    }
}

// What the tick makes the page draw: the copy shown has its longer side along the frame's.
TEST(TurningRule, the_copy_drawn_with_the_tick_lies_the_way_its_frame_lies)
{
    // Checks the rule against the copy the page actually draws. It runs over every format from 1
    // to kCount, both groups and both non-square pictures. Whenever the rule gives a tick, the
    // copy that chooseCopy picks for that tick must be wider than tall exactly when the group is
    // Across.
    for (int format = 1; format <= kCount; ++format) {
        for (const DrawingGroup group : {DrawingGroup::Upright, DrawingGroup::Across}) {
            for (const QSizeF& loaded : {kLandscape, kPortrait}) {
                const auto rotate = rotateForFrame(loaded, format, group);
                // Square frames give no tick, so these combinations have nothing to check.
                if (!rotate)
                    continue;
                // The turned copy is modelled by swapping width and height: 4000 × 3000 becomes
                // 3000 × 4000.
                const QSizeF shown = chooseCopy(group, *rotate) == PictureCopy::Loaded ? loaded : loaded.transposed();
                EXPECT_EQ(shown.width() > shown.height(), group == DrawingGroup::Across)
                    << "format " << format << ", group " << int(group);
            }
        }
    }
}
