// SPDX-License-Identifier: GPL-2.0-or-later
#include "modes/BiometricPhotoView.h"

#include <QPainter>
#include <QWheelEvent>

#include "core/modes/BiometricGuide.h"
#include "modes/PictureParts.h"
#include "platform/widgets/PictureDragging.h"

// The dragging helper is created with the widget and made active at once, so drags are reported
// from the start.
BiometricPhotoView::BiometricPhotoView(QWidget* parent)
    : QWidget(parent)
    , m_dragging(new PictureDragging(*this))
{
    setToolTip(QStringLiteral("Bild mit der Maus verschieben, mit dem Mausrad vergrößern oder verkleinern"));
    m_dragging->setActive(true);
    // A drag is passed on only when a handler was set with onDragged; otherwise it is dropped.
    connect(m_dragging, &PictureDragging::moved, this, [this](QPointF by) {
        if (m_dragged)
            m_dragged(by);
    });
}

void BiometricPhotoView::showPart(const QImage& image, const QRectF& part)
{
    m_image = image;
    m_part = part;
    update();
}

void BiometricPhotoView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The dragging helper's area is kept equal to the whole widget, so the drag fractions follow
    // the widget's current size.
    m_dragging->setPictureArea(rect());
}

void BiometricPhotoView::wheelEvent(QWheelEvent* event)
{
    // One standard wheel notch is 120 in angleDelta, and finer devices give fractions: 60 gives
    // 0.5. A purely horizontal turn gives 0 and is not reported.
    const double notches = event->angleDelta().y() / 120.0;
    if (notches != 0 && m_turned)
        m_turned(notches);
    // The event is accepted even with no handler set, so the wheel turn does not reach the parent.
    event->accept();
}

void BiometricPhotoView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    if (!m_image.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // The shown part is converted from fractions to image pixels and stretched to fill the
        // whole widget.
        painter.drawImage(QRectF(rect()), m_image, PictureParts::inPixels(m_image, m_part));
    }

    // The guide is drawn in the widget's own coordinates, with or without a picture, so it stays
    // put while the picture moves beneath it.
    const BiometricGuide::InPhoto guide = BiometricGuide::inPhoto(QRectF(rect()));
    painter.fillRect(guide.crownBand, QColor(40, 110, 255, 60));
    painter.fillRect(guide.eyeBand, QColor(40, 200, 80, 60));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(40, 110, 255), 1, Qt::DashLine));
    painter.drawLine(guide.crownHighest);
    painter.drawLine(guide.crownLowest);
    painter.setPen(QPen(QColor(230, 60, 40), 1));
    painter.drawLine(guide.chin);
    painter.setPen(QPen(QColor(255, 255, 255, 140), 1, Qt::DotLine));
    painter.drawLine(guide.middle);

    // Each band and line says what it is for, at the photo's left edge.
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    painter.setFont(small);
    const int lineHeight = QFontMetrics(small).height();
    // Each label is a strip one line high, from 3 pixels in at the left to 3 pixels short of the
    // right, centred vertically on y.
    const auto name = [&](double y, const QString& text, QColor colour) {
        const QRectF place(3, y, width() - 6, lineHeight);
        painter.setPen(colour);
        painter.drawText(place, Qt::AlignLeft | Qt::AlignVCenter, text);
    };
    name(guide.crownBand.center().y() - lineHeight / 2.0, QStringLiteral("Scheitel"), QColor(20, 60, 170));
    name(guide.eyeBand.center().y() - lineHeight / 2.0, QStringLiteral("Augen"), QColor(10, 110, 40));
    // The chin label sits a whole line height above the chin line instead of being centred on it.
    name(guide.chin.y1() - lineHeight, QStringLiteral("Kinn"), QColor(190, 30, 20));
}
