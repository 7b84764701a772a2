// SPDX-License-Identifier: GPL-2.0-or-later
#include "core/layout/PagePreviewPlan.h"

std::array<std::optional<FrameDrawing>, 4> planPagePreview(const Arrangement& arrangement,
                                                           const std::array<SlotDrawingInput, 4>& inputs)
{
    std::array<std::optional<FrameDrawing>, 4> plan;
    for (std::size_t i = 0; i < plan.size(); ++i) {
        const SlotDrawingInput& slot = inputs[i];
        const SlotArrangement& arranged = arrangement.perSlot[i];
        // Skipped slots stay empty optionals, so the preview draws nothing in them.
        if (!slot.hasPicture || slot.format == 0 || arranged.outcome == SlotOutcome::Dropped)
            continue;
        const PictureCopy copy = chooseCopy(arranged.group, slot.rotate);
        // The copy comes from the frame's group and the rotate tick; its size is rounded to whole
        // himetric units before both the fit and the crop use it.
        const QSizeF size = wholeHimetric(copy == PictureCopy::Loaded ? slot.loadedHimetric : slot.turnedHimetric);
        // A greyed keep-aspect box gives no rectangle, and the slot stays without a drawing.
        if (const auto rect = previewPictureRect(slot.keepAspect, size, slot.frameTwips))
            plan[i]
                = FrameDrawing{copy, *rect, partShown(slot.fillsFrame, copy, size, slot.frameTwips, slot.cropOffset)};
    }
    return plan;
}
