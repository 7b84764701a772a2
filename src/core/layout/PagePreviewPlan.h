// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QRectF>
#include <QSizeF>

#include <array>
#include <optional>

#include "core/layout/Arrangement.h"
#include "core/layout/CropToFill.h"
#include "core/layout/PictureCopy.h"

// What the page preview draws into each slot frame after an arrangement, so that drawing the
// preview is one loop over the result.

// One slot as it stands after the arrangement was applied (dropped slots already emptied).
struct SlotDrawingInput {
    bool hasPicture = false; // the slot's source is not empty
    int format = 0;          // 1 … 9, 0 for none
    int keepAspect = 0;      // Check1's value 0, 1 or 2
    int rotate = 0;          // Check3's value
    QSizeF loadedHimetric;   // item k of ImageList1
    QSizeF turnedHimetric;   // item k of ImageList2
    QSizeF frameTwips;       // the slot frame's width and height
    bool fillsFrame = false; // ImageSlot::fillsFrame()
    QPointF cropOffset;      // ImageSlot::cropOffset
};

struct FrameDrawing {
    PictureCopy copy = PictureCopy::Loaded;
    QRectF rect; // twips, relative to the frame's top-left corner
    // The part of the copy drawn into rect, in fractions of the copy (CropToFill.h).
    QRectF part = CropToFill::kWholePicture;

    bool operator==(const FrameDrawing&) const = default;
};

// Per slot (index 0 is slot 1): the copy and the rectangle to draw, or nothing for a slot
// without a picture or format, a dropped slot, or a greyed keep-aspect box. A slot that fills
// its frame draws the part its offset chooses over the whole frame. A collapsed frame gets an
// empty rectangle. Picture sizes count in whole himetric units.
std::array<std::optional<FrameDrawing>, 4> planPagePreview(const Arrangement& arrangement,
                                                           const std::array<SlotDrawingInput, 4>& inputs);
