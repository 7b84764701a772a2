// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/pictures/OpaqueImage.h"

#include <QPainter>

QImage opaqueOnWhite(const QImage& image)
{
    // An image without alpha only needs converting. Otherwise it is painted over white, and a
    // failed allocation returns the null image.
    if (!image.hasAlphaChannel())
        return image.convertToFormat(QImage::Format_RGB32);
    QImage flat(image.size(), QImage::Format_RGB32);
    if (flat.isNull())
        return flat;
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    return flat;
}
