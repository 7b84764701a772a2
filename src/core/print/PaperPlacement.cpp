// SPDX-License-Identifier: GPL-2.0-or-later
#include "core/print/PaperPlacement.h"

namespace PaperPlacement {

TwipsRect pictureOnPaper(int keepAspect, const QSizeF& copyHimetric, const TwipsRect& frame,
                         const PreviewToPaper& scale)
{
    const TwipsRect paper = scale.frameOnPaper(frame);
    TwipsRect drawn = paper;
    if (keepAspect == 1) {
        const double iw = copyHimetric.width();
        const double ih = copyHimetric.height();
        // Compared on the preview's frame, so that paper and screen fill the same side.
        const double byWidth = iw / frame.width;
        const double byHeight = ih / frame.height;
        if (byWidth > byHeight) {
            drawn.height = ih / (iw / paper.width);
            drawn.top = paper.top + paper.height / 2 - drawn.height / 2;
        } else if (byHeight > byWidth) {
            drawn.width = iw / (ih / paper.height);
            drawn.left = paper.left + paper.width / 2 - drawn.width / 2;
        }
        // Equal quotients, and the undefined ones of a collapsed frame: the whole frame.
    }
    drawn.left = inSinglePrecision(drawn.left);
    drawn.top = inSinglePrecision(drawn.top);
    return drawn;
}

} // namespace PaperPlacement
