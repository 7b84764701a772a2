// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/widgets/PictureBox.h"

#include <QPainter>
#include <QResizeEvent>

PictureBox::PictureBox(QWidget* parent)
    : QWidget(parent)
{
    // paintEvent copies the whole drawing over the box, so Qt need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A 1×1 image until the first resize gives the drawing the box's real size in device pixels.
    m_drawing = QImage(QSize(1, 1), QImage::Format_RGB32);
    clearDrawing();
}

void PictureBox::clearDrawing()
{
    fillBox(palette().color(backgroundRole()));
}

void PictureBox::fillBox(const QColor& colour)
{
    m_drawing.fill(colour);
    update();
}

void PictureBox::drawPicture(const QImage& picture, const TwipsRect& target)
{
    if (picture.isNull())
        return;
    // The drawing's ratio, not the widget's, so twips map onto the pixels of the image that
    // receives them.
    const double ratio = m_drawing.devicePixelRatio();
    const QRect pixels = target.toDevicePixels(ratio);
    // A null result is skipped, so nothing is drawn and no repaint is asked for.
    const QImage& copy = m_copy.of(picture, pixels.size());
    if (copy.isNull())
        return;
    // The copy has exactly the device pixels it covers: drawing it only copies them.
    QPainter painter(&m_drawing);
    // The painter works in the image's logical units, so device pixels are divided by the ratio:
    // at ratio 2, pixels (100, 60) sized 40×30 become (50, 30) sized 20×15.
    painter.drawImage(QRectF(QPointF(pixels.topLeft()) / ratio, QSizeF(pixels.size()) / ratio), copy);
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_drawing);
}

void PictureBox::resizeEvent(QResizeEvent* event)
{
    // A box that grows keeps its drawing; the new area shows the background.
    const double ratio = devicePixelRatioF();
    // At least 1×1 so the image is never null; a box of 200×100 at ratio 1.5 gives a drawing of
    // 300×150 pixels.
    const QSize size = (QSizeF(event->size().expandedTo(QSize(1, 1))) * ratio).toSize();
    if (size == m_drawing.size() && ratio == m_drawing.devicePixelRatio())
        return;
    QImage grown(size, QImage::Format_RGB32);
    grown.setDevicePixelRatio(ratio);
    grown.fill(palette().color(backgroundRole()));
    QPainter painter(&grown);
    // The old drawing keeps its top-left corner; a box that shrinks loses its right and bottom
    // parts.
    painter.drawImage(0, 0, m_drawing);
    painter.end();
    m_drawing = std::move(grown);
}
