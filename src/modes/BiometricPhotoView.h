// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QImage>
#include <QRectF>
#include <QWidget>

#include <functional>

class PictureDragging;

// The enlarged biometric photo in the passport window: the chosen part of the picture filling
// the widget, with the guide (BiometricGuide.h) drawn over it. The user drags the picture with
// the mouse or the arrow keys and zooms with the mouse wheel; the widget only reports those
// wishes, the window decides the part and hands it back. Owned by its parent widget.
class BiometricPhotoView : public QWidget {
public:
    explicit BiometricPhotoView(QWidget* parent);

    // The picture and the part of it shown (fractions, CropToFill.h).
    void showPart(const QImage& image, const QRectF& part);
    const QRectF& part() const { return m_part; }

    // Called with the drag in fractions of the photo, and with the wheel's turn in notches
    // (positive: away from the user, to zoom in).
    void onDragged(std::function<void(QPointF)> dragged) { m_dragged = std::move(dragged); }
    void onWheel(std::function<void(double)> turned) { m_turned = std::move(turned); }

    PictureDragging& dragging() const { return *m_dragging; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QImage m_image;
    QRectF m_part;
    PictureDragging* m_dragging = nullptr;
    std::function<void(QPointF)> m_dragged;
    std::function<void(double)> m_turned;
};
