// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QImage>
#include <QPixmap>
#include <QRectF>
#include <QWidget>

// The sheet preview of the biometric sheet in the passport window: the white A4 sheet with the
// photos where BiometricSheet places them on a sheet the printer reaches to its edges, each the
// chosen part of the picture, and the grey cut lines. It covers the window's sheet box when the
// biometric sheet is chosen. Owned by its parent widget.
class BiometricSheetView : public QWidget {
public:
    explicit BiometricSheetView(QWidget* parent);

    // The picture and the part of it every photo shows (fractions, CropToFill.h).
    void showPart(const QImage& image, const QRectF& part);
    int photoCount() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;
    QRectF m_part;
    QPixmap m_photo; // the part at the size of one photo on screen, made when first painted
};
