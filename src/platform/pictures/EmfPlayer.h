// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QBrush>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>
#include <QTransform>

#include <variant>
#include <vector>

#include "platform/pictures/EmfMapping.h"
#include "platform/pictures/EmfRecord.h"
#include "platform/pictures/MetafileSavedStates.h"
#include "platform/pictures/MetafileTextDrawer.h"
#include "platform/pictures/WmfBudget.h"
#include "platform/pictures/WmfText.h"

class QPainter;

// Plays the records of an enhanced metafile onto a QPainter like a device context whose
// reference device shows `frame` (the header's frame, in the reference device's pixels) over
// the whole target. Known records: mapping modes, window and viewport, world transforms, pens
// (plain and extended), brushes (solid, hatched, bitmap pattern), fonts, stock objects,
// rectangles, rounded rectangles, ellipses, arcs, pies, chords, polygons, polylines and
// poly-beziers in 16 and 32 bits and their poly- and -to forms, paths (filled, stroked,
// clipped to), clip rectangles and regions, text with advances, saved states, regions filled
// or painted, and bitmaps (StretchDIBits, SetDIBitsToDevice, BitBlt, StretchBlt, MaskBlt,
// AlphaBlend, TransparentBlt) with the raster operations that clip art uses for masks.
// EMF+ records in comments are skipped: such files carry complete GDI records beside them.
// Malformed records are skipped; every count and offset is checked against the record's size.
//
// The work is bounded as the WMF player's (WmfBudget): a drawing record that would overspend
// the budget is not drawn, nor anything after it; bitmaps count against the pixels left to
// decode; at most 1000 saved states and 256 clip changes are honoured and pens are drawn at
// most twice the target's diagonal wide. The painter must stay valid while the player is used.
class EmfPlayer {
public:
    EmfPlayer(QPainter& painter, const QRectF& frame, QSizeF pixelsPerMillimetre, const QSizeF& viewport,
              quint32 objectCount);
    EmfPlayer(const EmfPlayer&) = delete;
    EmfPlayer& operator=(const EmfPlayer&) = delete;

    void play(const EmfRecord& record);
    // Drawing records drawn so far; the rest were skipped once the work budget ran out.
    int recordsDrawn() const { return m_recordsDrawn; }

private:
    struct Placeholder { }; // palettes: they take a slot but draw nothing
    using Object = std::variant<std::monostate, QPen, QBrush, WmfFont, Placeholder>;

    struct State {
        EmfMapping mapping;
        QTransform world;
        QPen pen;
        QBrush brush;
        Qt::FillRule fillRule = Qt::OddEvenFill;
        QPointF position;
        bool clockwise = false; // arcs
        MetafileTextStyle text;
    };

    void applyTransform();
    void applyPen(); // the current pen, narrowed for the current transform
    bool afford(double work);
    void createObject(quint32 index, Object object);
    void selectObject(quint32 index);
    void selectStockObject(quint32 number);
    void deleteObject(quint32 index);
    void modifyWorldTransform(const EmfRecord& record);

    QPen penFrom(const EmfRecord& record, bool extended) const;
    QBrush patternBrushFrom(const EmfRecord& record);

    // Draws (or, inside a path bracket, adds to the path) a shape; `filled` shapes are filled
    // with the brush and outlined with the pen, others only stroked.
    void drawShape(const QPainterPath& shape, bool filled);
    void drawBoxShape(const QPainterPath& shape, bool curved); // a rectangle or an ellipse, filled
    void drawPolys(const EmfRecord& record, bool sixteenBits, bool closed, bool bezier);
    void drawPolysTo(const EmfRecord& record, bool sixteenBits, bool bezier);
    void drawPolyPolys(const EmfRecord& record, bool sixteenBits, bool closed);
    void drawArc(const EmfRecord& record);
    void drawAngleArc(const EmfRecord& record);
    void lineTo(QPointF to);
    void endPathDrawing(bool fill, bool stroke);
    void clipToPath(quint32 mode);
    void clipRectangle(const EmfRecord& record, bool exclude);
    void clipToRegion(const EmfRecord& record);
    void setClip(const QPainterPath& area, quint32 mode, bool deviceUnits);
    void fillRegion(const EmfRecord& record, bool withOwnBrush);
    void drawText(const EmfRecord& record, bool wide);
    void drawBitmap(const EmfRecord& record);

    QPainter& m_painter;
    QSizeF m_viewport;
    QSizeF m_pixelsPerMillimetre;
    QTransform m_deviceToTarget;
    State m_state;
    MetafileSavedStates<State> m_saved{m_painter}; // undoes unbalanced saves when the player goes
    std::vector<Object> m_objects;
    int m_clipChanges = 0;
    WmfBudget m_budget;
    int m_recordsDrawn = 0;
    quint64 m_fontSelections = 0;
    bool m_inPath = false;
    QPainterPath m_path;
    MetafileTextDrawer m_text;
};
