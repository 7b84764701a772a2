// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/widgets/PictureButton.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

constexpr int kPadding = 3;
constexpr int kIconSize = 20;
// Buttons at least this high put the icon above the caption; lower ones put it at the left.
constexpr int kIconAboveMinimumHeight = 44;

} // namespace

PictureButton::PictureButton(QWidget* parent)
    : QAbstractButton(parent)
{
    setIconSize(QSize(kIconSize, kIconSize));
}

QSize PictureButton::sizeHint() const
{
    return QSize(80, 57);
}

void PictureButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    option.initFrom(this);
    // No features, so the style draws a plain bevel with no default-button or flat look.
    option.features = QStyleOptionButton::None;
    if (isDown())
        option.state |= QStyle::State_Sunken;
    else
        option.state |= QStyle::State_Raised;
    // Only the bevel comes from the style; icon and caption are painted by hand below.
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    const QRect inner = rect().adjusted(kPadding, kPadding, -kPadding, -kPadding);
    const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    // Asked at the widget's device pixel ratio so the icon stays sharp; a button with no icon gets
    // a null pixmap and the caption takes the whole inner area.
    const QPixmap pixmap = icon().pixmap(iconSize(), devicePixelRatioF(), mode);
    QRect textArea = inner;
    if (!pixmap.isNull()) {
        const QSize iconPixels = iconSize();
        if (height() >= kIconAboveMinimumHeight) {
            // Centred across and against the top: a button 80 wide has its inner area from x 3 to
            // 76, centre 39, so a 20-pixel icon starts at x 29.
            const QRect iconRect(inner.center().x() - iconPixels.width() / 2, inner.top(), iconPixels.width(),
                                 iconPixels.height());
            painter.drawPixmap(iconRect, pixmap);
            // The caption gets only the space below the icon.
            textArea.setTop(iconRect.bottom() + 1);
        } else {
            const QRect iconRect(inner.left(), inner.center().y() - iconPixels.height() / 2, iconPixels.width(),
                                 iconPixels.height());
            painter.drawPixmap(iconRect, pixmap);
            // The caption starts kPadding to the right of the icon.
            textArea.setLeft(iconRect.right() + kPadding);
        }
    }
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    // Word wrap lets a long caption break into several centred lines within its area.
    painter.drawText(textArea, Qt::AlignCenter | Qt::TextWordWrap, text());
}
