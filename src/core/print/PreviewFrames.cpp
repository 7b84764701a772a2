// SPDX-License-Identifier: GPL-2.0-or-later
#include "core/print/PreviewFrames.h"

#include "core/layout/Arrangement.h"
#include "core/layout/PageGeometry.h"

PreviewFrames PreviewFrames::fromArrangement(const Arrangement& arrangement, double p1w, double p1h)
{
    PreviewFrames result{p1w, p1h, {}};
    for (std::size_t i = 0; i < result.frames.size(); ++i) {
        // perSlot is indexed without checks, so it must hold at least four entries.
        const SlotArrangement& slot = arrangement.perSlot[i];
        // A slot that is not placed keeps the zero rectangle from the value-initialised array.
        if (slot.outcome == SlotOutcome::Placed)
            result.frames[i] = PageGeometry::toPreviewTwips(slot.rect, p1w, p1h);
    }
    return result;
}
