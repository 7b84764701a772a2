// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QImage>
#include <QObject>
#include <QRectF>

#include "core/units/TwipsRect.h"

// One slot's frame in the page preview (Picture5 … Picture8). It is the record of the
// arrangement: its rectangle counts in twips from the preview's inner top-left corner, kept
// exactly as computed; the preview paints from it and printing reads it back. It also holds
// the frame's drawing: one picture (shared, not copied) and where it lies within the frame, and
// whether the cut marks stand at its corners.
// Owned by its PagePreview as a QObject child, found by its object name.
class SlotFrame : public QObject {
    Q_OBJECT

public:
    SlotFrame(const QString& name, const TwipsRect& designRect, QObject* parent);

    double left() const { return m_rect.left; }
    double top() const { return m_rect.top; }
    double width() const { return m_rect.width; }
    double height() const { return m_rect.height; }
    const TwipsRect& rect() const { return m_rect; }
    bool isVisible() const { return m_visible; }

    void setLeft(double twips);
    void setTop(double twips);
    void setWidth(double twips);
    void setHeight(double twips);
    void setVisible(bool visible);

    // The persistent drawing: the picture scaled into pictureRect (twips within the frame).
    bool hasDrawing() const { return !m_picture.isNull(); }
    const QImage& picture() const { return m_picture; }
    const QRectF& pictureRect() const { return m_pictureRect; }
    void setDrawing(const QImage& picture, const QRectF& pictureRect);
    bool hasCutMarks() const { return m_cutMarks; }
    void setCutMarks(bool shown);
    // Removes the picture and the cut marks.
    void clearDrawing();

Q_SIGNALS:
    void changed();

private:
    TwipsRect m_rect;
    bool m_visible = false;
    QImage m_picture;
    QRectF m_pictureRect;
    bool m_cutMarks = false;
};
