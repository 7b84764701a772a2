// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/widgets/PictureBox.h"

#include <QPainter>
#include <QResizeEvent>

PictureBox::PictureBox(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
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
    QPainter painter(&m_drawing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF pixels(Units::twipsToPixels(target.left), Units::twipsToPixels(target.top),
                        Units::twipsToPixels(target.width), Units::twipsToPixels(target.height));
    painter.drawImage(pixels, picture);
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
    const QSize size = event->size().expandedTo(QSize(1, 1));
    if (size == m_drawing.size())
        return;
    QImage grown(size, QImage::Format_RGB32);
    grown.fill(palette().color(backgroundRole()));
    QPainter painter(&grown);
    painter.drawImage(0, 0, m_drawing);
    painter.end();
    m_drawing = std::move(grown);
}
