// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/pictures/ColourProfile.h"

#include <QColorSpace>

QImage inSrgb(QImage image)
{
    const QColorSpace space = image.colorSpace();
    // A colour space Qt made up from a PNG's gamma or chromaticity chunks is no embedded
    // profile; neither is one it cannot convert from (a CMYK or lookup-table profile).
    if (!space.isValid() || space.iccProfile().isEmpty() || space == QColorSpace(QColorSpace::SRgb))
        return image;
    image.convertToColorSpace(QColorSpace::SRgb);
    return image;
}
