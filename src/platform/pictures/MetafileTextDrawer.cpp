// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/pictures/MetafileTextDrawer.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

#include "platform/pictures/MetafileFont.h"
#include "platform/pictures/WmfBudget.h"

std::optional<QPointF> MetafileTextDrawer::draw(QPainter& painter, const WmfBudget& budget, QSizeF viewport,
                                                const MetafileTextStyle& style, QPointF position, const WmfText& text,
                                                const std::function<bool(double)>& afford)
{
    const QTransform transform = painter.transform();
    const double scaleX = std::abs(transform.m11());
    const double scaleY = std::abs(transform.m22());
    // The tallest font allowed is twice the viewport's diagonal: a 300 x 400 viewport gives 1000
    // pixels.
    const double tallest = 2 * std::hypot(viewport.width(), viewport.height());
    // With the budget spent, nothing is drawn and no position is returned, before any font work is
    // done.
    if (budget.spent())
        return std::nullopt;
    // A new font is made only for another font selection or vertical scale. A flipped axis has the
    // same absolute scale, so it reuses the kept font.
    if (!m_font || m_font->selection != style.fontSelection || m_font->scale != scaleY) {
        const QFont made = metafileFont(style.font, scaleY, tallest, painter.device());
        m_font.emplace(TextFont{style.fontSelection, scaleY, made, QFontMetricsF(made, painter.device())});
    }
    const QFont& font = m_font->font;
    const QFontMetricsF& metrics = m_font->metrics;

    QList<double> advances;
    double width = 0;
    for (qsizetype i = 0; i < text.text.size(); ++i) {
        // Advances given by the record are in logical units and are scaled to device pixels.
        // Otherwise the font's own advance for each character is used.
        const double advance
            = text.advances.isEmpty() ? metrics.horizontalAdvance(text.text[i]) : text.advances[i] * scaleX;
        advances.append(advance);
        width += advance;
    }
    if (style.font.width != 0 && text.advances.isEmpty()) {
        // Ask for the width through spacing: stretching a font does not work for every face.
        width = 0;
        // The factor is the logical width over the average character width: a width of 8 at scale
        // 1 against an average of 4 doubles each advance. It is held between 0.01 and 100.
        const double wanted = std::abs(style.font.width) * scaleX / std::max(0.1, metrics.averageCharWidth());
        for (double& advance : advances) {
            advance *= std::clamp(wanted, 0.01, 100.0);
            width += advance;
        }
    }

    const quint16 align = style.align;
    const bool fromCurrent = align & WmfTextAlign::UpdateCurrentPosition;
    const QPointF reference = transform.map(fromCurrent ? position : text.origin);
    double left = 0;
    if ((align & WmfTextAlign::HorizontalMask) == WmfTextAlign::Right)
        left = -width;
    else if ((align & WmfTextAlign::HorizontalMask) == WmfTextAlign::Centre)
        left = -width / 2;
    // With top alignment the baseline lies one ascent below the reference point; with bottom
    // alignment it lies one descent above it.
    double baseline = metrics.ascent(); // top
    if ((align & WmfTextAlign::VerticalMask) == WmfTextAlign::Baseline)
        baseline = 0;
    else if ((align & WmfTextAlign::VerticalMask) == WmfTextAlign::Bottom)
        baseline = -metrics.descent();
    const QRectF cell(left, baseline - metrics.ascent(), width, metrics.ascent() + metrics.descent());

    QTransform placed;
    placed.translate(reference.x(), reference.y());
    placed.rotate(-style.font.escapement / 10.0);
    // The work of the rotated cell and the area of any opaque box are granted together. A refusal
    // draws nothing.
    if (!afford(budget.textWork(placed.mapRect(cell), text.text.size())
                + (text.opaqueBox ? budget.deviceArea(text.box) : 0)))
        return std::nullopt;

    painter.save();
    if (text.opaqueBox)
        painter.fillRect(text.box, style.backgroundColour);
    if (text.clipped)
        painter.setClipRect(text.box, Qt::IntersectClip);
    // The box is filled and clipped in logical coordinates before this line. Afterwards the
    // logical mapping is replaced, so the glyphs stand upright in device pixels.
    painter.setTransform(placed);
    if (style.opaqueBackground)
        painter.fillRect(cell, style.backgroundColour);
    painter.setFont(font);
    painter.setPen(style.textColour);
    double x = left;
    for (qsizetype i = 0; i < text.text.size(); ++i) {
        // Each character is drawn on its own at the running advance, so spacing given by the file
        // or widened above is kept.
        painter.drawText(QPointF(x, baseline), QString(text.text[i]));
        x += advances[i];
    }
    painter.restore();

    if (fromCurrent) {
        // The current position moves on to the end of the text.
        const QPointF end = placed.map(QPointF(left + width, 0)) - placed.map(QPointF(left, 0));
        bool invertible = false;
        const QTransform back = transform.inverted(&invertible);
        if (invertible)
            return back.map(reference + end);
    }
    return std::nullopt;
}
