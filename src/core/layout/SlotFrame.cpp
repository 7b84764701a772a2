// SPDX-License-Identifier: GPL-2.0-or-later
#include "core/layout/SlotFrame.h"

// The object name set here is how the frame is found among its preview's children.
SlotFrame::SlotFrame(const QString& name, const TwipsRect& designRect, QObject* parent)
    : QObject(parent)
    , m_rect(designRect)
{
    setObjectName(name);
}

void SlotFrame::setLeft(double twips)
{
    m_rect.left = twips;
    // Each setter emits changed even when the value is unchanged, so setting all four sides sends
    // four signals.
    Q_EMIT changed();
}

void SlotFrame::setTop(double twips)
{
    m_rect.top = twips;
    Q_EMIT changed();
}

void SlotFrame::setWidth(double twips)
{
    m_rect.width = twips;
    Q_EMIT changed();
}

void SlotFrame::setHeight(double twips)
{
    m_rect.height = twips;
    Q_EMIT changed();
}

void SlotFrame::setVisible(bool visible)
{
    m_visible = visible;
    Q_EMIT changed();
}

void SlotFrame::setDrawing(const QImage& picture, const QRectF& pictureRect)
{
    // QImage shares its pixel data, so storing the picture is cheap; the rectangle counts in twips
    // within the frame.
    m_picture = picture;
    m_pictureRect = pictureRect;
    Q_EMIT changed();
}

void SlotFrame::setCutMarks(bool shown)
{
    m_cutMarks = shown;
    Q_EMIT changed();
}

void SlotFrame::clearDrawing()
{
    m_picture = QImage();
    m_pictureRect = QRectF();
    m_cutMarks = false;
    // One signal covers all three cleared fields, so listeners react once.
    Q_EMIT changed();
}
