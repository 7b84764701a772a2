// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>

// An image control with stretching on: shows its picture scaled to the control's whole size,
// distorted if need be. The scaled copy is kept until the picture or the size changes, so a
// sheet of many small photos repaints cheaply.
class StretchedImage : public QWidget {
public:
    explicit StretchedImage(QWidget* parent = nullptr);

    // An empty image shows nothing.
    void setPicture(const QImage& image);
    const QImage& picture() const { return m_image; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;
    QPixmap m_scaled;
};
