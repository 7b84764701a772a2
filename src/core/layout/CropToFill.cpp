// SPDX-License-Identifier: GPL-2.0-or-later
#include "core/layout/CropToFill.h"

#include <algorithm>
#include <cmath>

namespace CropToFill {

namespace {

// A value that is not a number counts as centred (0); infinities are clamped to −1 or 1 like any
// other out-of-range value.
double clampedAxis(double value)
{
    if (std::isnan(value))
        return 0;
    return std::clamp(value, -1.0, 1.0);
}

bool hasArea(const QSizeF& size)
{
    // NaN fails the "> 0" tests, so a NaN size has no area, just as a zero or infinite side has
    // none.
    return size.width() > 0 && size.height() > 0 && std::isfinite(size.width()) && std::isfinite(size.height());
}

// The shown fraction of the picture on each axis: 1 on the axis the picture fills exactly.
QSizeF shownFraction(const QSizeF& picture, const QSizeF& frame)
{
    // Without a usable picture or frame the whole picture is shown on both axes, so start() then
    // gives 0 whatever the offset.
    if (!hasArea(picture) || !hasArea(frame))
        return {1, 1};
    const double pictureShape = picture.width() / picture.height();
    const double frameShape = frame.width() / frame.height();
    // Example: a 4 : 3 picture (shape 1.333) in a square frame (shape 1) shows 1 / 1.333 = 0.75 of
    // its width and all its height; equal shapes take the second branch and show 1 × 1.
    if (pictureShape > frameShape)
        return {frameShape / pictureShape, 1};
    return {1, pictureShape / frameShape};
}

// Where along an axis a part of `shown` (fraction) starts for an offset of −1 … 1.
double start(double shown, double offset)
{
    // The overhang 1 − shown is split by the offset: with shown 0.75, offset −1 starts at 0,
    // offset 0 at 0.125 and offset 1 at 0.25, where the part ends on the picture's far edge.
    return (1 - shown) / 2 * (1 + offset);
}

} // namespace

QPointF clamped(const QPointF& offset)
{
    return {clampedAxis(offset.x()), clampedAxis(offset.y())};
}

QRectF part(const QSizeF& picture, const QSizeF& frame, const QPointF& offset)
{
    const QSizeF shown = shownFraction(picture, frame);
    const QPointF o = clamped(offset);
    return {start(shown.width(), o.x()), start(shown.height(), o.y()), shown.width(), shown.height()};
}

QPointF dragged(const QSizeF& picture, const QSizeF& frame, const QPointF& offset, const QPointF& drag)
{
    const QSizeF shown = shownFraction(picture, frame);
    const auto axis = [](double shownPart, double current, double moved) {
        const double overhang = 1 - shownPart;
        // With no overhang the clamped offset is kept as it is; a NaN drag also leaves the axis
        // unchanged.
        if (overhang <= 0 || std::isnan(moved))
            return current;
        // The part moves against the drag by the dragged share of itself; the offset counts
        // in halves of the overhang.
        return clampedAxis(current - moved * shownPart / (overhang / 2));
    };
    const QPointF o = clamped(offset);
    return {axis(shown.width(), o.x(), drag.x()), axis(shown.height(), o.y(), drag.y())};
}

QPointF offsetOnTurned(const QPointF& loadedOffset)
{
    // Turned counter-clockwise: the loaded top edge becomes the left edge, the right edge the top.
    return {loadedOffset.y(), -loadedOffset.x()};
}

QPointF offsetOnLoaded(const QPointF& turnedOffset)
{
    // Inverse of offsetOnTurned: turning an offset one way and then the other gives back the
    // offset it started from.
    return {-turnedOffset.y(), turnedOffset.x()};
}

QRectF partOnTurned(const QRectF& loadedPart)
{
    // On the counter-clockwise turned copy, the loaded top becomes the left, and the distance from
    // the loaded right edge becomes the top; width and height swap. Example: x 0.1, width 0.5
    // gives a top of 0.4.
    return {loadedPart.y(), 1 - loadedPart.x() - loadedPart.width(), loadedPart.height(), loadedPart.width()};
}

QRectF partOfCopy(bool turned, const QSizeF& copy, const QSizeF& frame, const QPointF& loadedOffset)
{
    return part(copy, frame, turned ? offsetOnTurned(loadedOffset) : loadedOffset);
}

QPointF draggedOnLoaded(bool turned, const QSizeF& copy, const QSizeF& frame, const QPointF& loadedOffset,
                        const QPointF& drag)
{
    if (!turned)
        return dragged(copy, frame, loadedOffset, drag);
    // The drag works on the copy as drawn, so the offset is carried onto the turned copy, dragged
    // there, and carried back for the slot to keep.
    return offsetOnLoaded(dragged(copy, frame, offsetOnTurned(loadedOffset), drag));
}

QImage cut(const QImage& image, const QRectF& part)
{
    if (image.isNull() || part == kWholePicture)
        return image;
    const auto edge = [](double fraction, int pixels) { return int(std::lround(fraction * pixels)); };
    // Each edge is rounded to pixels, then clamped so that the result keeps at least one pixel;
    // e.g. 1200 pixels wide with part 0.125 … 0.875 gives columns 150 to 1050, 900 pixels.
    const int left = std::clamp(edge(part.left(), image.width()), 0, image.width() - 1);
    const int top = std::clamp(edge(part.top(), image.height()), 0, image.height() - 1);
    const int right = std::clamp(edge(part.right(), image.width()), left + 1, image.width());
    const int bottom = std::clamp(edge(part.bottom(), image.height()), top + 1, image.height());
    return image.copy(QRect(left, top, right - left, bottom - top));
}

Picture partOf(const Picture& picture, const QRectF& part)
{
    if (part == kWholePicture)
        return picture;
    // The himetric size scales by the part's width and height fractions, so the physical size
    // shrinks in step with the pixels cut away.
    return {cut(picture.image, part),
            QSizeF(picture.himetric.width() * part.width(), picture.himetric.height() * part.height())};
}

} // namespace CropToFill
