// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/widgets/PictureDragging.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

PictureDragging::PictureDragging(QWidget& watched)
    : QObject(&watched)
    , m_watched(watched)
{
    // The watched widget is also the parent, so this object is deleted with it.
    watched.installEventFilter(this);
}

void PictureDragging::setActive(bool active)
{
    // The picture is drawn anew at every move; a drag in progress goes on.
    if (active == m_active)
        return;
    m_active = active;
    // Any change of state clears the drag, so moves are only followed again after a new left
    // press.
    m_dragging = false;
    m_watched.setFocusPolicy(active ? Qt::StrongFocus : Qt::NoFocus);
    if (active)
        m_watched.setCursor(Qt::OpenHandCursor);
    else
        m_watched.unsetCursor();
}

void PictureDragging::moveBy(QPointF pixels)
{
    // An empty area would divide by zero, so moves are dropped until setPictureArea gives one.
    if (m_area.width() <= 0 || m_area.height() <= 0)
        return;
    // For example 30 pixels to the right across a 300-pixel-wide area report 0.1.
    Q_EMIT moved(QPointF(pixels.x() / m_area.width(), pixels.y() / m_area.height()));
}

bool PictureDragging::eventFilter(QObject* watched, QEvent* event)
{
    // Switched off, every event reaches the widget unchanged.
    if (!m_active || watched != &m_watched)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        m_dragging = true;
        m_lastPosition = mouse->position();
        m_watched.setCursor(Qt::ClosedHandCursor);
        // True keeps the press from the widget itself.
        return true;
    }
    case QEvent::MouseMove: {
        if (!m_dragging)
            return false;
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Only the step since the last event is reported, so the steps of one drag add up to its
        // whole distance.
        const QPointF by = mouse->position() - m_lastPosition;
        m_lastPosition = mouse->position();
        moveBy(by);
        return true;
    }
    case QEvent::MouseButtonRelease:
        // Only the left button ends a drag; releases of other buttons pass on.
        if (!m_dragging || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return false;
        m_dragging = false;
        m_watched.setCursor(Qt::OpenHandCursor);
        return true;
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return false;
        Q_EMIT centred();
        return true;
    case QEvent::KeyPress: {
        // The steps are made in pixels of the area, so moveBy divides them back to exactly
        // kKeyStep of its width or height.
        const double stepX = kKeyStep * m_area.width();
        const double stepY = kKeyStep * m_area.height();
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Left:
            moveBy({-stepX, 0});
            return true;
        case Qt::Key_Right:
            moveBy({stepX, 0});
            return true;
        case Qt::Key_Up:
            moveBy({0, -stepY});
            return true;
        case Qt::Key_Down:
            moveBy({0, stepY});
            return true;
        default:
            // Other keys pass on, so Tab still moves the focus away.
            return false;
        }
    }
    default:
        return false;
    }
}
