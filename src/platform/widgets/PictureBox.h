// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QImage>
#include <QWidget>

#include "core/layout/ScaledCopy.h"
#include "core/units/TwipsRect.h"

// A picture box with persistent drawing: what is drawn into it is kept in an image of the
// box's size (in device pixels) and survives repaints until it is cleared. Coordinates are
// twips of the box.
class PictureBox : public QWidget {
public:
    explicit PictureBox(QWidget* parent = nullptr);

    // Erases the drawing to the box's background colour.
    void clearDrawing();
    void fillBox(const QColor& colour);
    // Draws the whole picture into `target`, from a copy scaled to the pixels it covers, so
    // that fine detail comes out as its average instead of as moiré.
    void drawPicture(const QImage& picture, const TwipsRect& target);

    const QImage& drawing() const { return m_drawing; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QImage m_drawing;
    ScaledCopy m_copy;
};
