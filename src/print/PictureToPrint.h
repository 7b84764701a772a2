// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QRectF>
#include <QSizeF>

#include "core/layout/CropToFill.h"
#include "core/pictures/Picture.h"
#include "platform/pictures/SharperPicture.h"

// The picture a mode window prints: the copy it shows, the slot's picture as loaded, whose file
// may give a sharper copy, and the part of the shown copy to print.
struct PictureToPrint {
    Picture shown;       // the copy the window shows: loaded, or turned by 90°
    Picture loaded;      // the slot's picture as loaded
    bool turned = false; // whether `shown` is the turned copy
    // The part of `shown` printed (fractions, CropToFill.h).
    QRectF part = CropToFill::kWholePicture;

    // What to draw into a rectangle of `twips` on paper: the place comes from `shown`, the
    // pixels may come sharper from the file.
    Picture forPaper(const QSizeF& twips) const
    {
        return SharperPicture::partForPrinting(shown, loaded, turned, twips, part);
    }
};
