#include "ProgramIcon.h"

#include <QPainter>

namespace ProgramIcon {

QPixmap pixmap(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Everything is laid out on a 32 x 32 grid and scaled to the size asked for.
    painter.scale(size / 32.0, size / 32.0);

    painter.setPen(QPen(QColor(90, 90, 90), 1));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(6.5, 1.5, 19, 29));

    painter.setPen(Qt::NoPen);
    const struct {
        QRectF rect;
        QColor colour;
    } photos[] = {
        {QRectF(9, 4, 6, 8), QColor(66, 133, 214)},
        {QRectF(17, 4, 6, 8), QColor(230, 160, 40)},
        {QRectF(9, 14, 14, 9), QColor(70, 160, 90)},
        {QRectF(9, 25, 6, 3.5), QColor(200, 70, 70)},
    };
    for (const auto& photo : photos) {
        painter.setBrush(photo.colour);
        painter.drawRect(photo.rect);
    }
    return pixmap;
}

} // namespace ProgramIcon
