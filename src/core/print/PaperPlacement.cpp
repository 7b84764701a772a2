// SPDX-License-Identifier: GPL-2.0-or-later
#include "core/print/PaperPlacement.h"

#include "core/layout/FitPictureToBox.h"

namespace PaperPlacement {

TwipsRect pictureOnPaper(int keepAspect, const QSizeF& copyHimetric, const TwipsRect& frame,
                         const PreviewToPaper& scale)
{
    const TwipsRect paper = scale.frameOnPaper(frame);
    TwipsRect drawn = paper;
    // Only 1 fits the picture. The fit returns an offset relative to the paper frame's corner, so
    // that corner is added back.
    if (keepAspect == 1) {
        const QRectF fitted
            = FitPictureToBox(copyHimetric, QSizeF(paper.width, paper.height), QSizeF(frame.width, frame.height));
        drawn = {paper.left + fitted.x(), paper.top + fitted.y(), fitted.width(), fitted.height()};
    }
    // Only left and top pass through inSinglePrecision. Width and height keep full double
    // precision.
    drawn.left = inSinglePrecision(drawn.left);
    drawn.top = inSinglePrecision(drawn.top);
    return drawn;
}

} // namespace PaperPlacement
