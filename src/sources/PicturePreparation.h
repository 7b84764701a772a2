// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QImage>
#include <QSize>

#include "core/pictures/Picture.h"

// How every picture is prepared before it enters a slot: a picture larger than 1200 pixels on
// either side is reduced to 1200 pixels on its longer side (both sides for a square), the other
// side in proportion; a smaller one keeps its size. The whole picture is drawn into exactly the
// prepared size, so a picture that needs no reduction keeps every pixel.
namespace PicturePreparation {

inline constexpr int kLongestSide = 1200;

// The prepared pixel size of a picture whose natural size is `natural` (never below 1 × 1).
QSize preparedSize(QSize natural);

// The image drawn at `size`: the same image when it has that size already, otherwise scaled
// smoothly. Always an opaque 32-bit image (Format_RGB32).
QImage drawnAtSize(const QImage& image, QSize size);

// A picture at its natural size (the clipboard's) prepared as above. The himetric size of the
// result is that of the prepared bitmap at 96 pixels per inch.
Picture prepare(const Picture& natural);

} // namespace PicturePreparation
