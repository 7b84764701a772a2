// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QLineF>

#include <array>

#include "core/layout/ImageSlot.h"
#include "core/layout/PreviewToPaper.h"
#include "core/units/TwipsRect.h"

// The cut marks at the corners of a slot's frame: where they stand on the printer's page, and
// the same marks brought back onto the page preview, so that the preview shows the sheet the
// printer will make. Pure arithmetic in twips.
namespace PaperPlacement {

// Every cut mark is 0.3 cm long on paper, whatever the printer or the screen.
inline constexpr double kCutMarkLengthCm = 0.3;

// Whether slot k's frame gets marks: the slot asks for them and has a picture, and the page
// has room for it. A collapsed frame would put a cross at the sheet's corner around nothing.
bool slotGetsCutMarks(const ImageSlot& slot, const TwipsRect& frame);

// The eight marks at the corners of the frame on paper, each starting at a corner and running
// 0.3 cm outward along one of the frame's edges: top left up and left, top right up and right,
// bottom right down and right, bottom left down and left. Coordinates in single precision.
std::array<QLineF, 8> cutMarks(const TwipsRect& frame, const PreviewToPaper& scale);

// The same eight marks as they lie on an A4 sheet, scaled back into the page preview of outer
// size p1w × p1h: twips from the preview's inner corner, like the frame itself.
std::array<QLineF, 8> cutMarksInPreview(const TwipsRect& frame, double p1w, double p1h);

} // namespace PaperPlacement
