// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QRectF>
#include <QSize>
#include <QSizeF>

#include "core/pictures/Picture.h"

// A slot keeps its picture at most 1200 pixels on the longer side: a 13 × 18 cm print gets
// 169 pixels per inch from it, the whole-page print 114. For printing, a picture that came
// from a file is read again from that file at the pixels its rectangle on paper needs at
// 300 pixels per inch, never more than the file has; a drawing (WMF or EMF) is drawn again at
// those pixels, whatever its own size, its work bounded as on screen (WmfBudget.h). Where the
// rectangle, the choice of the turned copy and the fitting come from stays the slot's picture;
// only the pixels drawn into that rectangle are finer. The sharper picture is made when a picture is printed and let go
// right after, so a page of four photos never holds more than one of them.
namespace SharperPicture {

inline constexpr double kPixelsPerInch = 300;

// The pixels a rectangle of the given size in twips needs at 300 pixels per inch, rounded up.
QSize pixelsNeeded(const QSizeF& twips);

// What to draw into a rectangle of `twips` on paper for `held`, the copy of a slot's picture
// that printing chose: the slot's loaded copy (`loaded`, which remembers its file) or the same
// picture turned by 90° counter-clockwise (`turned` true). Read again from the file, turned
// like `held`, when `held` has fewer pixels than needed, the picture came from a file and that
// file is unchanged; `held` itself otherwise, also when the file cannot be read any more.
Picture forPrinting(const Picture& held, const Picture& loaded, bool turned, const QSizeF& twips);

// What to draw into a rectangle of `twips` on paper for the part `part` of `held` (fractions
// of the picture, CropToFill.h): the whole picture is made ready as forPrinting() does for the
// larger rectangle it would cover at that scale, and the part cut from it, so the slot's copy
// and the sharper one show the same piece of the photo.
Picture partForPrinting(const Picture& held, const Picture& loaded, bool turned, const QSizeF& twips,
                        const QRectF& part);

} // namespace SharperPicture
