// SPDX-License-Identifier: GPL-2.0-or-later
#include "modes/StretchedImage.h"

#include <QPainter>

StretchedImage::StretchedImage(QWidget* parent)
    : QWidget(parent)
{
}

void StretchedImage::setPicture(const QImage& image)
{
    m_image = image;
    // Dropping the cached pixmap makes the next paintEvent scale afresh from the new image, even
    // when the size is unchanged.
    m_scaled = QPixmap();
    update();
}

void StretchedImage::paintEvent(QPaintEvent*)
{
    if (m_image.isNull() || width() <= 0 || height() <= 0)
        return;
    const qreal ratio = devicePixelRatioF();
    // The cache is sized in device pixels, so a 100×80 control at ratio 2 gets a 200×160 pixmap
    // and stays sharp on high-density screens.
    const QSize device = (QSizeF(size()) * ratio).toSize();
    if (m_scaled.isNull() || m_scaled.size() != device) {
        m_scaled = QPixmap::fromImage(m_image.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        m_scaled.setDevicePixelRatio(ratio);
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_scaled);
}
