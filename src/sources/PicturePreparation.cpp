// SPDX-License-Identifier: GPL-2.0-or-later
#include "sources/PicturePreparation.h"

#include <algorithm>
#include <cmath>

namespace PicturePreparation {

namespace {

// The other side of a reduced picture, in proportion and rounded to whole pixels.
int proportional(int side, int longSide)
{
    // For a 4000 × 3000 picture the short side becomes 3000 × 1200 / 4000 = 900.
    const double scaled = double(side) * kLongestSide / double(longSide);
    // The floor of 1 keeps a very thin picture from losing its short side: 5000 × 2 would round
    // 0.48 down to 0.
    return std::max(1, int(std::lround(scaled)));
}

} // namespace

QSize preparedSize(QSize natural)
{
    // Zero or negative sides count as 1, so the result is never empty and proportional() never
    // divides by zero.
    const int w = std::max(1, natural.width());
    const int h = std::max(1, natural.height());
    if (w <= kLongestSide && h <= kLongestSide)
        return QSize(w, h);
    if (h < w)
        return QSize(kLongestSide, proportional(h, w));
    if (h > w)
        return QSize(proportional(w, h), kLongestSide);
    return QSize(kLongestSide, kLongestSide);
}

QImage drawnAtSize(const QImage& image, QSize size)
{
    if (image.isNull())
        return {};
    const QImage sized
        = image.size() == size ? image : image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return sized.format() == QImage::Format_RGB32 ? sized : sized.convertToFormat(QImage::Format_RGB32);
}

Picture prepare(const Picture& natural)
{
    // An empty picture stays empty here, rather than becoming the 1 × 1 image that preparedSize
    // would ask for.
    if (natural.isEmpty())
        return Picture::empty();
    return Picture::fromImage(drawnAtSize(natural.image, preparedSize(natural.image.size())));
}

} // namespace PicturePreparation
