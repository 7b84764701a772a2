// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QGroupBox>

// A frame with a caption as the windows were designed: the frame's line runs through the
// middle of the caption, so controls placed a caption's height below the top edge stay clear
// of it. Qt's styles draw the caption above the line instead, which pushes the line down onto
// the first row of controls. Children are placed by hand, in the box's own coordinates.
class FrameBox : public QGroupBox {
public:
    explicit FrameBox(const QString& caption, QWidget* parent = nullptr);

    // The rectangle the frame's line runs along; the line, etched (a dark and a light one),
    // takes the outermost kLineWidth pixels inside it.
    QRect borderRect() const;
    static constexpr int kLineWidth = 2;
    // Where the caption is written, over the top line.
    QRect captionRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
