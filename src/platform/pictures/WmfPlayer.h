// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QBrush>
#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>

#include <functional>
#include <optional>
#include <set>
#include <variant>
#include <vector>

#include "platform/pictures/MetafileSavedStates.h"
#include "platform/pictures/MetafileTextDrawer.h"
#include "platform/pictures/WmfBudget.h"
#include "platform/pictures/WmfRecord.h"
#include "platform/pictures/WmfText.h"

class QPainter;

// Plays the drawing records of a Windows metafile onto a QPainter, like a device context
// whose viewport is the whole target: the window origin and extent records map the logical
// coordinates onto it. Known records: window origin and extent, pens, brushes (solid,
// hatched, bitmap pattern), fonts, object selection and deletion, rectangles, rounded
// rectangles, ellipses, arcs, pies, chords, polygons, poly-polygons, polylines, lines, text
// with its colour, background and alignment, clip rectangles, saved states, pattern fills
// and device-independent bitmaps copied with SRCCOPY. Regions and palettes are skipped.
// Malformed records are skipped; every count is checked against the record's own size.
//
// The work is bounded whatever the file holds (see WmfBudget): at most 1000 saved states and
// 256 clip changes are honoured, pens are drawn at most twice the target's diagonal wide and
// text at most that high, long outlines with wide pens are stroked in short pieces, and a
// drawing record that would overspend the budget is not drawn, nor anything after it. A bitmap
// beyond the pixels left to decode is not drawn, and a pattern brush beyond the memory left
// for patterns is kept as an object that selects nothing. The painter must stay valid while
// the player is used.
class WmfPlayer {
public:
    WmfPlayer(QPainter& painter, const QRectF& window, const QSizeF& viewport, quint16 objectCount);
    WmfPlayer(const WmfPlayer&) = delete;
    WmfPlayer& operator=(const WmfPlayer&) = delete;

    void play(const WmfRecord& record);
    // Drawing records drawn so far; the rest were skipped once the work budget ran out.
    int recordsDrawn() const { return m_recordsDrawn; }

private:
    struct Placeholder { }; // palettes, regions: they take a slot but draw nothing
    using Object = std::variant<std::monostate, QPen, QBrush, WmfFont, Placeholder>;

    struct State {
        QRectF window;
        QPen pen;
        QBrush brush;
        Qt::FillRule fillRule = Qt::OddEvenFill;
        QPointF position;
        WmfFont font;
        quint64 fontSelection = 0; // which selection of a font object `font` came from
        QColor textColour = Qt::black;
        QColor backgroundColour = Qt::white;
        bool opaqueBackground = true; // text cells are filled with the background colour
        quint16 textAlign = 0;
    };

    void applyWindow();
    void applyPen(); // the current pen, narrowed for the current window
    // Takes a drawing record's work from the budget and counts it drawn; false once spent.
    bool afford(double work);
    void addObject(Object object);
    void addPatternBrush(const WmfRecord& record);
    void selectObject(quint16 index);
    void deleteObject(quint16 index);

    void drawRectangle(const WmfRecord& record);
    void drawRoundRect(const WmfRecord& record);
    void drawEllipse(const WmfRecord& record);
    void drawArc(const WmfRecord& record);
    void drawPolygon(const WmfRecord& record, bool closed);
    void drawPolyPolygon(const WmfRecord& record);
    // Whether an outline of `points` points with the current pen is stroked in pieces.
    bool strokesInPieces(qsizetype points) const;
    void fillOnly(const std::function<void()>& draw); // draws with no pen
    void strokeInPieces(QPolygonF points, bool closed);
    void drawCap(const QPen& pen, const QPointF& end, const QPointF& along);
    void clipRectangle(const WmfRecord& record, bool exclude);
    void patternFill(const WmfRecord& record);
    void drawBitmap(const WmfRecord& record);
    void drawText(const WmfText& text);

    QPainter& m_painter;
    QSizeF m_viewport;
    State m_state;
    MetafileSavedStates<State> m_saved{m_painter}; // undoes unbalanced saves when the player goes
    std::vector<Object> m_objects;
    std::set<std::size_t> m_freeSlots; // a new object takes the lowest free slot
    int m_clipChanges = 0;
    WmfBudget m_budget;
    int m_recordsDrawn = 0;
    quint64 m_fontSelections = 0;
    MetafileTextDrawer m_text;
};
