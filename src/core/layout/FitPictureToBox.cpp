// SPDX-License-Identifier: GPL-2.0-or-later
#include "core/layout/FitPictureToBox.h"

QRectF FitPictureToBox(const QSizeF& picture, const QSizeF& box)
{
    return FitPictureToBox(picture, box, box);
}

QRectF FitPictureToBox(const QSizeF& picture, const QSizeF& box, const QSizeF& sideChosenOn)
{
    const double iw = picture.width();
    const double ih = picture.height();
    const double fw = box.width();
    const double fh = box.height();
    const double byWidth = iw / sideChosenOn.width();
    const double byHeight = ih / sideChosenOn.height();

    // The quotients are taken exactly in this form so that preview and paper agree to the last bit.
    if (byWidth > byHeight) {
        const double h = ih / (iw / fw);
        return {0, fh / 2 - h / 2, fw, h};
    }
    if (byHeight > byWidth) {
        const double w = iw / (ih / fh);
        return {fw / 2 - w / 2, 0, w, fh};
    }
    // Equal quotients, and the undefined ones of an empty box or picture: the whole box.
    return {0, 0, fw, fh};
}
