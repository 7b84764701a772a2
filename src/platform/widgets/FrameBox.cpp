// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/widgets/FrameBox.h"

#include <QPainter>
#include <QStyle>
#include <qdrawutil.h>

namespace {

// Both are logical pixels inside the box; the caption's background starts kCaptionIndent from the
// left and the text starts kCaptionGap further in.
constexpr int kCaptionIndent = 6; // from the left edge to the gap in the top line
constexpr int kCaptionGap = 2;    // free on either side of the caption

} // namespace

FrameBox::FrameBox(const QString& caption, QWidget* parent)
    : QGroupBox(caption, parent)
{
}

QRect FrameBox::borderRect() const
{
    const int top = title().isEmpty() ? 0 : fontMetrics().height() / 2;
    return rect().adjusted(0, top, 0, 0);
}

QRect FrameBox::captionRect() const
{
    if (title().isEmpty())
        return {};
    // The text's width plus a gap on each side, clamped so the caption never runs closer than
    // kCaptionIndent to the right edge and never gets a negative width on a narrow box.
    const int width = fontMetrics().horizontalAdvance(title()) + 2 * kCaptionGap;
    return QRect(kCaptionIndent, 0, std::max(0, std::min(width, this->width() - 2 * kCaptionIndent)),
                 fontMetrics().height());
}

void FrameBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Sunken with line width 1 gives the etched pair of lines; the caption is painted over it
    // afterwards.
    qDrawShadeRect(&painter, borderRect(), palette(), true, 1, 0);
    const QRect caption = captionRect();
    if (caption.isEmpty())
        return;
    // Filling with the window colour cuts the gap in the top line that the caption sits in.
    painter.fillRect(caption, palette().window());
    style()->drawItemText(&painter, caption.adjusted(kCaptionGap, 0, -kCaptionGap, 0),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextHideMnemonic, palette(), isEnabled(), title(),
                          QPalette::WindowText);
}
