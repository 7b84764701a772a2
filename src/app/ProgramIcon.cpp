// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/ProgramIcon.h"

#include <QPainter>
#include <QSvgRenderer>

namespace ProgramIcon {

namespace {

const QString kResource = QStringLiteral(":/icons/de.kaleoform.Kaleoform.svg");

} // namespace

QPixmap pixmap(int size)
{
    QPixmap pixmap(size, size);
    // Filled transparent first: a new QPixmap's contents are undefined, and the SVG paints only
    // its shapes.
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(kResource);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // With no target rectangle, render() scales the drawing to the whole pixmap, so each size gets
    // the complete icon.
    renderer.render(&painter);
    return pixmap;
}

QIcon icon()
{
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(pixmap(size));
    return icon;
}

} // namespace ProgramIcon
