// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <array>

#include "core/layout/DrawingGroup.h"
#include "core/layout/PageGeometry.h"

// The page arrangement: which slot's frame goes where on the A4 page. It looks only at which
// slots hold a picture and at their print formats, and always starts from scratch, so the
// same slots give the same page.

// What the arrangement needs of one slot.
struct SlotInput {
    bool hasPicture = false; // the slot's source is not empty
    int format = 0;          // the chosen print format 1 … 9, 0 while none is chosen
};

enum class SlotOutcome {
    Frameless, // the frame stays collapsed (zero rectangle, visible); the slot keeps its picture
    Placed,    // the frame is placed at the slot's rectangle
    Dropped,   // the frame is hidden and the slot's source is to be emptied
};

struct SlotArrangement {
    SlotOutcome outcome = SlotOutcome::Frameless;
    PageGeometry::CmRect rect; // centimetres of the page; meaningful when placed
    // The drawing group of a slot that has a picture and a format; Upright otherwise.
    DrawingGroup group = DrawingGroup::Upright;

    bool operator==(const SlotArrangement&) const = default;
};

struct Arrangement {
    std::array<SlotArrangement, 4> perSlot; // index 0 is slot 1

    // Slot k, 1 to 4.
    const SlotArrangement& slot(int k) const { return perSlot.at(std::size_t(k - 1)); }
    SlotArrangement& slot(int k) { return perSlot.at(std::size_t(k - 1)); }
};

// Arranges the four slots (index 0 is slot 1). Slots are taken in order up to the first one
// without a picture or a format; small pictures stand in two columns, large ones lie across the
// page in rows of their own, and pictures that no longer fit stay frameless or are dropped.
Arrangement arrangePage(const std::array<SlotInput, 4>& inputs);

// The drawing group of slot k (1 to 4) for these slots, as the page preview and printing use it.
DrawingGroup drawingGroup(const std::array<SlotInput, 4>& inputs, int k);
