#pragma once

#include <QBrush>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <set>
#include <variant>
#include <vector>

#include "WmfRecord.h"

class QPainter;

// Plays the drawing records of a Windows metafile onto a QPainter, like a device context
// whose viewport is the whole target: the window origin and extent records map the logical
// coordinates onto it. Known records: window origin and extent, pens, brushes (solid,
// hatched, bitmap pattern), object selection and deletion, rectangles, rounded rectangles,
// ellipses, arcs, pies, chords, polygons, poly-polygons, polylines, lines, clip rectangles,
// saved states, pattern fills and device-independent bitmaps copied with SRCCOPY. Text,
// regions and palettes are skipped. Malformed records are skipped; every count is checked
// against the record's own size. The work is bounded whatever the file holds: at most 1000
// saved states and 256 clip changes are honoured, and drawing stops once the records have
// covered 10000 times the target's area (a drawing of ordinary layers covers a few times
// its area). The painter must stay valid while the player is used.
class WmfPlayer {
public:
    WmfPlayer(QPainter& painter, const QRectF& window, const QSizeF& viewport, quint16 objectCount);
    ~WmfPlayer(); // undoes the painter saves of unbalanced SaveDC records
    WmfPlayer(const WmfPlayer&) = delete;
    WmfPlayer& operator=(const WmfPlayer&) = delete;

    void play(const WmfRecord& record);

private:
    struct Placeholder {}; // fonts, palettes, regions: they take a slot but draw nothing
    using Object = std::variant<std::monostate, QPen, QBrush, Placeholder>;

    struct State {
        QRectF window;
        QPen pen;
        QBrush brush;
        Qt::FillRule fillRule = Qt::OddEvenFill;
        QPointF position;
    };

    void applyWindow();
    // Counts the device area a drawing record covers against the budget; false once spent.
    bool spend(const QRectF& logicalBounds);
    void addObject(Object object);
    void selectObject(quint16 index);
    void deleteObject(quint16 index);
    void saveState();
    void restoreState(qint16 which);

    void drawRectangle(const WmfRecord& record);
    void drawRoundRect(const WmfRecord& record);
    void drawEllipse(const WmfRecord& record);
    void drawArc(const WmfRecord& record);
    void drawPolygon(const WmfRecord& record, bool closed);
    void drawPolyPolygon(const WmfRecord& record);
    void clipRectangle(const WmfRecord& record, bool exclude);
    void patternFill(const WmfRecord& record);
    void drawBitmap(const WmfRecord& record);

    QPainter& m_painter;
    QSizeF m_viewport;
    State m_state;
    std::vector<State> m_saved;
    std::vector<Object> m_objects;
    std::set<std::size_t> m_freeSlots; // a new object takes the lowest free slot
    int m_clipChanges = 0;
    double m_areaLeft = 0; // device pixels the remaining drawing records may still cover
};
