// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QColor>
#include <QList>
#include <QPoint>
#include <QPolygon>
#include <QRect>
#include <QSize>
#include <QSizeF>
#include <QString>

// A small vector drawing with filled shapes in known colours, written as a WMF or EMF file by
// libuemf. Tests render the file and sample the colour at each shape's probe point, so a
// renderer that leaves shapes unfilled or shifts colours is caught.
struct MetafileShape {
    enum class Kind { Rectangle, Ellipse, Polygon, PolyPolygon, RoundRect, Pie, Chord };
    Kind kind = Kind::Rectangle;
    QRect bounds;             // rectangle, ellipse, rounded rectangle, pie and chord, in logical units
    QList<QPolygon> polygons; // one for a polygon, several for a poly-polygon
    QSize corner;             // rounded rectangle: width and height of the corner ellipse
    QPoint start, end;        // pie and chord: points on the rays that bound the arc (drawn counter-clockwise)
    QColor colour;
    QPoint probe; // a logical point well inside the filled area
};

struct MetafileFixture {
    QPoint windowOrigin;     // logical coordinates of the top-left corner
    QSize windowExtent;      // logical size of the drawing
    int unitsPerInch = 1440; // logical units per inch, for the placeable header
    QColor background;       // filled over the whole drawing first
    QList<MetafileShape> shapes;
    QList<QPoint> blankProbes; // logical points that must stay background
    QPolygon line;             // a black polyline across the drawing (none when empty)
    QColor bitmapColour;       // a 2 x 2 bitmap of this colour stretched over bitmapRect
    QRect bitmapRect;          // no bitmap when empty

    // Natural size in 0.01 mm (what the loader must report).
    QSizeF himetric() const;
    // Where a logical point lands in an image of the given pixel size showing the whole drawing.
    QPoint toPixel(QPoint logical, QSize imageSize) const;

    // A 4 x 3 inch drawing with a red rectangle, a green ellipse, a blue triangle, a yellow
    // two-part poly-polygon, a black line and a magenta bitmap on white, its logical
    // coordinates starting at `origin`.
    static MetafileFixture standard(QPoint origin = QPoint(1000, 2000));
    // The same size: a quarter pie, a half chord and a rounded rectangle, with blank probes
    // in the parts an arc drawn the wrong way round or a square corner would cover.
    static MetafileFixture curves(QPoint origin = QPoint(200, 100));
};

// Writes the drawing with window origin and extent records; with `placeable` the file starts
// with the placeable header that carries its physical size. False when libuemf fails.
bool writeWmf(const MetafileFixture& drawing, const QString& path, bool placeable = true);
// Writes the drawing as an enhanced metafile whose frame is the drawing's physical size.
bool writeEmf(const MetafileFixture& drawing, const QString& path);

// A placeable 4 x 3 inch WMF that repeats one record `count` times: a small excluded clip
// rectangle at changing places, a filled rectangle over the whole drawing, or a polyline of
// 8000 points within a two-unit square drawn with a pen 30000 units wide. Such files make a
// player do work that grows with the file; they must still load in bounded time.
enum class RepeatedWmfRecord { ExcludeClipRect, WholeRectangle, WidePenPolyline };
bool writeRepeatingWmf(RepeatedWmfRecord record, int count, const QString& path);

// A 4 x 3 inch WMF (1440 units per inch) as office programs write a label: a light grey
// frame, then kLabelText in a bold 24-point Arial of kLabelColour on a transparent background,
// its baseline starting at kLabelOrigin, each character 300 units (20 pixels at 96 dpi) on
// from the one before; `escapement` in tenths of a degree turns the line.
inline const QString kLabelText = QStringLiteral("Größe 10×15");
inline const QColor kLabelColour(0, 0, 160);
inline const QPoint kLabelOrigin(720, 2160);
bool writeLabelWmf(const QString& path, int escapement = 0);
