// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QSizeF>

#include "core/layout/CutMarks.h"
#include "core/layout/PreviewToPaper.h"
#include "core/units/TwipsRect.h"

// Where a slot's picture goes on the printer's page, from the slot's frame in the page preview.
// Pure arithmetic in twips; the printer surface only draws the result. The cut marks, which
// the page preview shows too, live with the layout (CutMarks.h).
namespace PaperPlacement {

// The rectangle the chosen copy of a picture (copyHimetric, whole himetric units) is drawn into.
// keepAspect 1 fits the copy into the frame and centres it; any other value stretches it over
// the whole frame. The fit decides between filling the width and filling the height on the
// frame as the preview has it, and then computes the size on paper, so the paper repeats the
// preview's choice even where the paper's proportions differ from the preview's. Left and top
// come out in single precision, the unit the printer takes positions in.
TwipsRect pictureOnPaper(int keepAspect, const QSizeF& copyHimetric, const TwipsRect& frame,
                         const PreviewToPaper& scale);

} // namespace PaperPlacement
