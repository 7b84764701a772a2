// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QRectF>
#include <QSizeF>

// The program's one rule for fitting a picture into a box with its aspect ratio kept. The
// picture and the box may be in different units (himetric against twips): only the two
// quotients picture ÷ box are compared. Returns the drawn rectangle in the box's units,
// relative to the box's top-left corner:
// - relatively wider picture (width quotient greater): the box's full width, centred vertically;
// - relatively higher picture: the box's full height, centred across;
// - equal quotients: the whole box.
// A zero-size box or picture yields a finite rectangle, never a division fault (an empty
// picture draws nothing wherever it is put).
QRectF FitPictureToBox(const QSizeF& picture, const QSizeF& box);

// The same fit into `box`, with the side to fill chosen on `sideChosenOn` instead: the same
// frame as another surface has it (the preview's frame, for the frame on paper), so that both
// fill the same side even where their proportions differ slightly.
QRectF FitPictureToBox(const QSizeF& picture, const QSizeF& box, const QSizeF& sideChosenOn);
