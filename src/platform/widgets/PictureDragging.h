// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QObject>
#include <QPointF>
#include <QRectF>

class QWidget;

// Lets the user move a picture shown in a widget: by dragging it with the left mouse button,
// by the arrow keys while the widget has the focus, and back to where it started by a
// double-click. Moves are reported in fractions of the area the picture takes in the widget
// (0.1 across: a tenth of its width to the right), so the receiver needs no pixels. It watches
// the widget as an event filter, is owned by it, and does nothing until it is switched on.
class PictureDragging : public QObject {
    Q_OBJECT

public:
    // One arrow key press moves the picture by this share of its area.
    static constexpr double kKeyStep = 0.02;

    explicit PictureDragging(QWidget& watched);

    // On, the widget takes the focus when clicked or tabbed to and shows a hand over it.
    void setActive(bool active);
    bool isActive() const { return m_active; }
    // Where the picture is drawn, in the widget's logical pixels.
    void setPictureArea(const QRectF& area) { m_area = area; }

Q_SIGNALS:
    void moved(QPointF byShareOfArea);
    void centred();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void moveBy(QPointF pixels);

    QWidget& m_watched;
    bool m_active = false;
    bool m_dragging = false;
    QPointF m_lastPosition;
    QRectF m_area;
};
