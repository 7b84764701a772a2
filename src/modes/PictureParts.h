// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QImage>
#include <QRectF>

// The previews draw a part of a picture straight from the picture's pixels.
namespace PictureParts {

// The pixels of `image` a part (fractions, CropToFill.h) covers.
inline QRectF inPixels(const QImage& image, const QRectF& part)
{
    return {part.x() * image.width(), part.y() * image.height(), part.width() * image.width(),
            part.height() * image.height()};
}

} // namespace PictureParts
