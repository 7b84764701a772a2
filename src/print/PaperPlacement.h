#pragma once

#include <QLineF>
#include <QSizeF>

#include <array>

#include "PreviewToPaper.h"
#include "TwipsRect.h"

// Where a slot's picture and its cut marks go on the printer's page, from the slot's frame in
// the page preview. Pure arithmetic in twips; the printer surface only draws the result.
namespace PaperPlacement {

// Every cut mark is 0.3 cm long on paper, whatever the printer or the screen.
inline constexpr double kCutMarkLengthCm = 0.3;

// The rectangle the chosen copy of a picture (copyHimetric, whole himetric units) is drawn into.
// keepAspect 1 fits the copy into the frame and centres it; any other value stretches it over
// the whole frame. The fit decides between filling the width and filling the height on the
// frame as the preview has it, and then computes the size on paper, so the paper repeats the
// preview's choice even where the paper's proportions differ from the preview's. Left and top
// come out in single precision, the unit the printer takes positions in.
TwipsRect pictureOnPaper(int keepAspect, const QSizeF& copyHimetric, const TwipsRect& frame,
                         const PreviewToPaper& scale);

// The eight marks at the corners of the frame on paper, each starting at a corner and running
// 0.3 cm outward along one of the frame's edges: top left up and left, top right up and right,
// bottom right down and right, bottom left down and left. Coordinates in single precision.
std::array<QLineF, 8> cutMarks(const TwipsRect& frame, const PreviewToPaper& scale);

} // namespace PaperPlacement
