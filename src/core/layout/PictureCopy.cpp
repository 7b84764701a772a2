// SPDX-License-Identifier: GPL-2.0-or-later
#include "core/layout/PictureCopy.h"

#include <cmath>

#include "core/layout/CropToFill.h"
#include "core/layout/FitPictureToBox.h"

PictureCopy chooseCopy(DrawingGroup group, int rotate)
{
    const bool upright = group == DrawingGroup::Upright;
    // Rotate 1 inverts the default: an upright frame takes the turned copy unless rotate is 1. Any
    // rotate value other than 1 acts as 0.
    const bool turned = rotate == 1 ? !upright : upright;
    return turned ? PictureCopy::Turned : PictureCopy::Loaded;
}

QSizeF wholeHimetric(const QSizeF& himetric)
{
    // std::round rounds halves away from zero, e.g. 2540.5 becomes 2541.
    return {std::round(himetric.width()), std::round(himetric.height())};
}

std::optional<QRectF> previewPictureRect(int keepAspect, const QSizeF& copyHimetric, const QSizeF& frameTwips)
{
    // Keep-aspect 1 fits and centres; 0 stretches over the whole frame; any other value draws
    // nothing.
    if (keepAspect == 1)
        return FitPictureToBox(copyHimetric, frameTwips);
    if (keepAspect == 0)
        return QRectF(QPointF(0, 0), frameTwips);
    return std::nullopt;
}

QRectF partShown(bool fillsFrame, PictureCopy copy, const QSizeF& copyHimetric, const QSizeF& frameTwips,
                 const QPointF& cropOffset)
{
    if (!fillsFrame)
        return CropToFill::kWholePicture;
    // The offset is kept on the loaded picture and only carried onto the turned copy when that
    // copy is drawn.
    return CropToFill::partOfCopy(copy == PictureCopy::Turned, copyHimetric, frameTwips, cropOffset);
}
