// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>

#include "core/layout/DrawingGroup.h"

// Each slot keeps two copies of its picture: as loaded (item k of ImageList1) and turned by 90°
// (item k of ImageList2). Without the rotate option an upright frame shows the turned copy and
// an across frame the loaded one, so a landscape photo fills an upright frame; rotate 1 swaps.
enum class PictureCopy {
    Loaded, // ImageList1
    Turned, // ImageList2
};

PictureCopy chooseCopy(DrawingGroup group, int rotate);

// A copy's size as the page preview and printing compare it: whole himetric units.
QSizeF wholeHimetric(const QSizeF& himetric);

// Where the page preview draws a copy of iw × ih himetric into a frame of fw × fh twips, in
// twips relative to the frame: fitted and centred for keepAspect 1, the whole frame for
// keepAspect 0, nothing for any other value (a greyed check box).
std::optional<QRectF> previewPictureRect(int keepAspect, const QSizeF& copyHimetric, const QSizeF& frameTwips);

// The part of a copy (fractions, CropToFill.h) a slot's frame of `frameTwips` shows: all of it,
// unless the slot fills its frame, then the part its offset on the loaded picture chooses.
QRectF partShown(bool fillsFrame, PictureCopy copy, const QSizeF& copyHimetric, const QSizeF& frameTwips,
                 const QPointF& cropOffset);
