// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPointF>
#include <QSizeF>

#include <functional>
#include <optional>

#include "platform/pictures/WmfText.h"

class QPainter;
class WmfBudget;

// What a metafile's device context holds for drawing text.
struct MetafileTextStyle {
    WmfFont font;
    quint64 fontSelection = 0; // which selection of a font object `font` came from
    quint32 align = 0;         // WmfTextAlign flags
    QColor textColour = Qt::black;
    QColor backgroundColour = Qt::white;
    bool opaqueBackground = true; // text cells are filled with the background colour
};

// Draws the text records of both metafile players. A device context draws text upright in
// device space, whatever way the window's axes point: the font's height maps to device pixels,
// its escapement turns the baseline counter-clockwise on the screen, and the alignment says
// which point of the text box is the reference point. Finding a font takes longer than drawing
// a short string, so the font of the last text is kept.
class MetafileTextDrawer {
public:
    // Draws `text` with the painter's transform as the logical mapping, once `afford` grants
    // its work. Returns the new current position when the alignment moves it on.
    std::optional<QPointF> draw(QPainter& painter, const WmfBudget& budget, QSizeF viewport,
                                const MetafileTextStyle& style, QPointF position, const WmfText& text,
                                const std::function<bool(double)>& afford);

private:
    struct TextFont {
        quint64 selection;
        double scale;
        QFont font;
        QFontMetricsF metrics;
    };
    std::optional<TextFont> m_font;
};
