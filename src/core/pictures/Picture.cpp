// SPDX-License-Identifier: GPL-2.0-or-later
#include "core/pictures/Picture.h"

#include "core/units/Units.h"

Picture Picture::fromImage(QImage image)
{
    // Each side is converted from pixels on its own. The origin stays unset.
    const QSizeF himetric(Units::pixelsToHimetric(image.width()), Units::pixelsToHimetric(image.height()));
    return {std::move(image), himetric};
}
