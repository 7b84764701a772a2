// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include "core/pictures/Picture.h"

// Filling a frame with a picture by cutting off what overhangs: the picture is scaled until it
// covers the frame, and the part the frame shows is chosen by an offset per axis from −1 (the
// part lies against the picture's left or top edge) over 0 (centred) to 1 (against the right
// or bottom edge). Offsets and parts count in fractions of the picture, so the same part is
// cut from the slot's 1200-pixel copy and from a sharper copy read again for printing.
namespace CropToFill {

// The whole picture as a part: the unit square.
inline const QRectF kWholePicture{0, 0, 1, 1};

// The offset brought into −1 … 1 on both axes; anything not a number counts as centred.
QPointF clamped(const QPointF& offset);

// The part of a picture of size `picture` that a frame of size `frame` shows, as fractions of
// the picture (x and width across, y and height down, all within 0 … 1). Picture and frame may
// count in different units: only their proportions matter. A picture or frame without area
// shows the whole picture.
QRectF part(const QSizeF& picture, const QSizeF& frame, const QPointF& offset);

// The offset after the user dragged the picture by `drag`, measured in fractions of the shown
// part (0.1 across: a tenth of the frame's width to the right). The picture follows the pointer,
// so the part shown moves the other way; an axis without overhang keeps its offset.
QPointF dragged(const QSizeF& picture, const QSizeF& frame, const QPointF& offset, const QPointF& drag);

// A slot keeps its offset on the picture as loaded; the turned copy is the same picture turned
// by 90° counter-clockwise. These carry an offset or a part from the one copy onto the other.
QPointF offsetOnTurned(const QPointF& loadedOffset);
QPointF offsetOnLoaded(const QPointF& turnedOffset);
QRectF partOnTurned(const QRectF& loadedPart);

// The part of a slot's copy a frame shows, for a slot that keeps `loadedOffset` on its picture
// as loaded: the copy drawn is that picture (`turned` false) or the same turned (true).
QRectF partOfCopy(bool turned, const QSizeF& copy, const QSizeF& frame, const QPointF& loadedOffset);

// dragged() on the copy drawn, for an offset kept on the picture as loaded.
QPointF draggedOnLoaded(bool turned, const QSizeF& copy, const QSizeF& frame, const QPointF& loadedOffset,
                        const QPointF& drag);

// The pixels of `image` within `part` (fractions), edges rounded to whole pixels and at least
// one pixel each way; the image itself for the whole picture or a null image.
QImage cut(const QImage& image, const QRectF& part);

// The picture within `part`: its pixels cut(), its himetric size in proportion. The result is
// no longer the file's picture and remembers no file.
Picture partOf(const Picture& picture, const QRectF& part);

} // namespace CropToFill
