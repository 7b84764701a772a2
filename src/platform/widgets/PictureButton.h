// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QAbstractButton>

// A push button that shows a small picture above its caption (beside it when the button is
// too low for both), with the caption wrapped onto several lines where it is too wide.
class PictureButton : public QAbstractButton {
public:
    explicit PictureButton(QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
