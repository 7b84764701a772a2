// SPDX-License-Identifier: GPL-2.0-or-later
#include "MetafileFixture.h"

#include <QFile>

#include <uwmf.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// HIMETRIC units are hundredths of a millimetre, 2540 to the inch.
constexpr double kHimetricPerInch = 2540.0;

// Only red, green and blue go into the colour reference; alpha is dropped.
U_COLORREF colourRef(const QColor& colour)
{
    return U_RGB(uint8_t(colour.red()), uint8_t(colour.green()), uint8_t(colour.blue()));
}

// WMF coordinates are 16-bit, so values outside -32768 to 32767 wrap; the fixtures' drawings stay
// far below that.
U_POINT16 point16(const QPoint& point)
{
    return point16_set(int16_t(point.x()), int16_t(point.y()));
}

std::vector<U_POINT16> points16(const QPolygon& polygon)
{
    std::vector<U_POINT16> points;
    for (const QPoint& point : polygon)
        points.push_back(point16(point));
    return points;
}

// Right and bottom are left + width and top + height, one past QRect's own right() and bottom().
// QRect(300, 300, 2000 x 1400) becomes 300, 300, 2300, 1700.
U_RECT16 rect16(const QRect& rect)
{
    return U_RECT16_set(point16_set(int16_t(rect.left()), int16_t(rect.top())),
                        point16_set(int16_t(rect.left() + rect.width()), int16_t(rect.top() + rect.height())));
}

// The same edges as rect16, in 32 bits, for EMF records.
U_RECTL rectl(const QRect& rect)
{
    return rectl_set(pointl_set(rect.left(), rect.top()),
                     pointl_set(rect.left() + rect.width(), rect.top() + rect.height()));
}

// A 2 x 2 bitmap of one colour: 24 bits per pixel, rows padded to four bytes, bottom-up.
struct SolidDib {
    // 2 x 2 pixels, one plane, 24 bits, uncompressed, 16 bytes of image and 3780 pixels per metre.
    // bitmapinfo_set returns a block allocated for the caller, which `info` releases with free.
    explicit SolidDib(const QColor& colour)
    {
        const U_BITMAPINFOHEADER header
            = bitmapinfoheader_set(2, 2, 1, U_BCBM_COLOR24, U_BI_RGB, sizeof pixels, 3780, 3780, 0, 0);
        info.reset(bitmapinfo_set(header, nullptr));
        for (int row = 0; row < 2; ++row) {
            for (int column = 0; column < 2; ++column) {
                // Each row is 8 bytes, 6 of pixels and 2 of padding that stay zero, so row 1
                // starts at byte 8. Each pixel is stored blue, green, red.
                char* pixel = pixels + row * 8 + column * 3;
                pixel[0] = char(colour.blue());
                pixel[1] = char(colour.green());
                pixel[2] = char(colour.red());
            }
        }
    }
    struct FreeDeleter {
        void operator()(void* memory) const { std::free(memory); }
    };
    // Owns the info block. The bitmap record builders read it and `pixels`, so a SolidDib must
    // live until bitmap() has added its record.
    std::unique_ptr<U_BITMAPINFO, FreeDeleter> info;
    char pixels[16] = {};
};

// Writes a WMF through libUEMF. Each step ANDs its success into m_ok, so once one step fails,
// later records are skipped and finish() reports false.
class WmfBuilder {
public:
    explicit WmfBuilder(const QString& path)
    {
        // Both the track and the handle table must be created. If either fails, m_ok stays false,
        // and the destructor frees only what exists.
        m_ok = wmf_start(QFile::encodeName(path).constData(), 4096, 4096, &m_track) == 0
            && wmf_htable_create(32, 32, &m_handles) == 0;
    }
    ~WmfBuilder()
    {
        if (m_handles)
            wmf_htable_free(&m_handles);
        if (m_track)
            wmf_free(&m_track);
    }
    void header(char* record)
    {
        // The header goes through the header append, every other record through add(). A null
        // record from a failed builder counts as a failure.
        m_ok = m_ok && record && wmf_header_append(reinterpret_cast<U_METARECORD*>(record), m_track, U_REC_FREE) == 0;
    }
    void add(char* record)
    {
        m_ok = m_ok && record && wmf_append(reinterpret_cast<U_METARECORD*>(record), m_track, U_REC_FREE) == 0;
    }
    // The handle table picks the object's slot and writes it into `handle`; the returned value is
    // what select() and remove() take.
    uint32_t brush(const QColor& colour)
    {
        uint32_t handle = 0;
        add(wcreatebrushindirect_set(&handle, m_handles, U_WLOGBRUSH_set(U_BS_SOLID, colourRef(colour), 0)));
        return handle;
    }
    uint32_t pen(const QColor& colour, uint16_t width)
    {
        uint32_t handle = 0;
        add(wcreatepenindirect_set(&handle, m_handles, U_PEN_set(U_PS_SOLID, width, colourRef(colour))));
        return handle;
    }
    void select(uint32_t handle) { add(wselectobject_set(handle, m_handles)); }
    // Adds the delete record for the object in `handle`. drawContent deletes each brush after its
    // shape, so objects do not pile up in the player.
    void remove(uint32_t handle) { add(wdeleteobject_set(&handle, m_handles)); }
    WMFHANDLES* handles() const { return m_handles; }
    void rectangle(const QRect& rect) { add(U_WMRRECTANGLE_set(rect16(rect))); }
    void ellipse(const QRect& rect) { add(U_WMRELLIPSE_set(rect16(rect))); }
    void roundRect(const QRect& rect, const QSize& corner)
    {
        add(U_WMRROUNDRECT_set(int16_t(corner.width()), int16_t(corner.height()), rect16(rect)));
    }
    void pie(const QRect& rect, const QPoint& start, const QPoint& end)
    {
        add(U_WMRPIE_set(point16(start), point16(end), rect16(rect)));
    }
    void chord(const QRect& rect, const QPoint& start, const QPoint& end)
    {
        add(U_WMRCHORD_set(point16(start), point16(end), rect16(rect)));
    }
    // The point count is cut to 16 bits, as WMF stores it.
    void polygon(const QPolygon& polygon)
    {
        const std::vector<U_POINT16> points = points16(polygon);
        add(U_WMRPOLYGON_set(uint16_t(points.size()), points.data()));
    }
    void polyline(const QPolygon& line)
    {
        const std::vector<U_POINT16> points = points16(line);
        add(U_WMRPOLYLINE_set(uint16_t(points.size()), points.data()));
    }
    // All points go into one array, and `counts` holds each polygon's share in the same order. Two
    // squares made from QRects give 4 + 4 points and counts {4, 4}.
    void polyPolygon(const QList<QPolygon>& polygons)
    {
        std::vector<U_POINT16> points;
        std::vector<uint16_t> counts;
        for (const QPolygon& polygon : polygons) {
            const std::vector<U_POINT16> part = points16(polygon);
            points.insert(points.end(), part.begin(), part.end());
            counts.push_back(uint16_t(part.size()));
        }
        add(U_WMRPOLYPOLYGON_set(uint16_t(counts.size()), counts.data(), points.data()));
    }
    // Stretches the whole 2 x 2 source, from 0,0, onto `target` as a plain copy.
    void bitmap(const QRect& target, SolidDib& dib)
    {
        add(U_WMRSTRETCHDIB_set(point16_set(int16_t(target.x()), int16_t(target.y())),
                                point16_set(int16_t(target.width()), int16_t(target.height())), point16_set(0, 0),
                                point16_set(2, 2), U_DIB_RGB_COLORS, U_SRCCOPY, dib.info.get(), sizeof dib.pixels,
                                dib.pixels));
    }
    // The end-of-file record is added before wmf_finish writes the track to the path given at
    // construction.
    bool finish()
    {
        add(U_WMREOF_set());
        return m_ok && wmf_finish(m_track) == 0;
    }

private:
    WMFTRACK* m_track = nullptr;
    WMFHANDLES* m_handles = nullptr;
    bool m_ok = false;
};

class EmfBuilder {
public:
    // Follows the same scheme as WmfBuilder, with libUEMF's EMF track and handle table.
    explicit EmfBuilder(const QString& path)
    {
        m_ok = emf_start(QFile::encodeName(path).constData(), 4096, 4096, &m_track) == 0
            && emf_htable_create(32, 32, &m_handles) == 0;
    }
    ~EmfBuilder()
    {
        if (m_handles)
            emf_htable_free(&m_handles);
        if (m_track)
            emf_free(&m_track);
    }
    void add(char* record)
    {
        m_ok = m_ok && record && emf_append(reinterpret_cast<U_ENHMETARECORD*>(record), m_track, U_REC_FREE) == 0;
    }
    uint32_t brush(const QColor& colour)
    {
        uint32_t handle = 0;
        add(createbrushindirect_set(&handle, m_handles, logbrush_set(U_BS_SOLID, colourRef(colour), 0)));
        return handle;
    }
    // The pen width goes in as both coordinates of the width point.
    uint32_t pen(const QColor& colour, int32_t width)
    {
        uint32_t handle = 0;
        add(createpen_set(&handle, m_handles, logpen_set(U_PS_SOLID, point32_set(width, width), colourRef(colour))));
        return handle;
    }
    void select(uint32_t handle) { add(selectobject_set(handle, m_handles)); }
    void remove(uint32_t handle) { add(deleteobject_set(&handle, m_handles)); }
    void rectangle(const QRect& rect) { add(U_EMRRECTANGLE_set(rectl(rect))); }
    void ellipse(const QRect& rect) { add(U_EMRELLIPSE_set(rectl(rect))); }
    void roundRect(const QRect& rect, const QSize& corner)
    {
        add(U_EMRROUNDRECT_set(rectl(rect), sizel_set(corner.width(), corner.height())));
    }
    void pie(const QRect& rect, const QPoint& start, const QPoint& end)
    {
        add(U_EMRPIE_set(rectl(rect), pointl_set(start.x(), start.y()), pointl_set(end.x(), end.y())));
    }
    void chord(const QRect& rect, const QPoint& start, const QPoint& end)
    {
        add(U_EMRCHORD_set(rectl(rect), pointl_set(start.x(), start.y()), pointl_set(end.x(), end.y())));
    }
    // EMF polygons carry a bounding rectangle. It comes from the polygon's own boundingRect, which
    // rectl widens to one past the edges.
    void polygon(const QPolygon& polygon)
    {
        const std::vector<U_POINT16> points = points16(polygon);
        add(U_EMRPOLYGON16_set(rectl(polygon.boundingRect()), uint32_t(points.size()), points.data()));
    }
    void polyline(const QPolygon& line)
    {
        const std::vector<U_POINT16> points = points16(line);
        add(U_EMRPOLYLINE16_set(rectl(line.boundingRect()), uint32_t(points.size()), points.data()));
    }
    void polyPolygon(const QList<QPolygon>& polygons)
    {
        std::vector<U_POINT16> points;
        std::vector<uint32_t> counts;
        // Starts null, so the first union yields the first polygon's bounds and each later one
        // grows them.
        QRect bounds;
        for (const QPolygon& polygon : polygons) {
            const std::vector<U_POINT16> part = points16(polygon);
            points.insert(points.end(), part.begin(), part.end());
            counts.push_back(uint32_t(part.size()));
            bounds |= polygon.boundingRect();
        }
        add(U_EMRPOLYPOLYGON16_set(rectl(bounds), uint32_t(counts.size()), counts.data(), uint32_t(points.size()),
                                   points.data()));
    }
    void bitmap(const QRect& target, SolidDib& dib)
    {
        add(U_EMRSTRETCHDIBITS_set(rectl(target), pointl_set(target.x(), target.y()),
                                   pointl_set(target.width(), target.height()), pointl_set(0, 0), pointl_set(2, 2),
                                   U_DIB_RGB_COLORS, U_SRCCOPY, dib.info.get(), sizeof dib.pixels, dib.pixels));
    }
    // The end record carries no palette; emf_finish needs the handle table as well as the track.
    bool finish()
    {
        add(U_EMREOF_set(0, nullptr, m_track));
        return m_ok && emf_finish(m_track, m_handles) == 0;
    }

private:
    EMFTRACK* m_track = nullptr;
    EMFHANDLES* m_handles = nullptr;
    bool m_ok = false;
};

// The drawing itself, the same record for record in both formats.
template <typename Builder> void drawContent(Builder& out, const MetafileFixture& drawing)
{
    // Both builders have the same members, so one template writes the same records to either
    // format. The black 10-unit pen outlines the background and every shape, and each fill brush
    // is created, selected, used and deleted before the next one.
    const uint32_t outline = out.pen(Qt::black, 10);
    out.select(outline);
    const uint32_t background = out.brush(drawing.background);
    out.select(background);
    // The background covers the whole window, origin and extent, so the pixel at toPixel's 0,0
    // corner is painted.
    out.rectangle(QRect(drawing.windowOrigin, drawing.windowExtent));
    out.remove(background);

    for (const MetafileShape& shape : drawing.shapes) {
        const uint32_t fill = out.brush(shape.colour);
        out.select(fill);
        switch (shape.kind) {
        case MetafileShape::Kind::Rectangle:
            out.rectangle(shape.bounds);
            break;
        case MetafileShape::Kind::Ellipse:
            out.ellipse(shape.bounds);
            break;
        case MetafileShape::Kind::Polygon:
            // A Polygon shape draws only its first polygon; PolyPolygon draws all of them as one
            // record.
            out.polygon(shape.polygons.first());
            break;
        case MetafileShape::Kind::PolyPolygon:
            out.polyPolygon(shape.polygons);
            break;
        case MetafileShape::Kind::RoundRect:
            out.roundRect(shape.bounds, shape.corner);
            break;
        case MetafileShape::Kind::Pie:
            out.pie(shape.bounds, shape.start, shape.end);
            break;
        case MetafileShape::Kind::Chord:
            out.chord(shape.bounds, shape.start, shape.end);
            break;
        }
        out.remove(fill);
    }

    // Drawn after the shapes, so it lies on top of them. curves() sets no line, so its files have
    // no polyline.
    if (!drawing.line.isEmpty()) {
        const uint32_t thick = out.pen(Qt::black, 40);
        out.select(thick);
        out.polyline(drawing.line);
        out.remove(thick);
    }
    // The outline pen is deleted before the bitmap, which draws without a pen.
    out.remove(outline);

    // A default QRect is empty, so only drawings that set bitmapRect, such as standard(), get the
    // stretched bitmap record.
    if (!drawing.bitmapRect.isEmpty()) {
        SolidDib dib(drawing.bitmapColour);
        out.bitmap(drawing.bitmapRect, dib);
    }
}

} // namespace

// 5760 x 4320 units at 1440 per inch give 10160 x 7620 hundredths of a millimetre.
QSizeF MetafileFixture::himetric() const
{
    return QSizeF(windowExtent.width() * kHimetricPerInch / unitsPerInch,
                  windowExtent.height() * kHimetricPerInch / unitsPerInch);
}

// Maps a logical point to a pixel of an image that shows the whole window. At 384 x 288 with
// origin 0, 0, logical 2880, 2160 becomes 192, 144; fractions are cut toward zero.
QPoint MetafileFixture::toPixel(QPoint logical, QSize imageSize) const
{
    const QPoint offset = logical - windowOrigin;
    return QPoint(int(double(offset.x()) * imageSize.width() / windowExtent.width()),
                  int(double(offset.y()) * imageSize.height() / windowExtent.height()));
}

// Four filled shapes with a probe inside each, and one blank probe between the rectangle (ending
// at x 2300) and the ellipse (starting at 3000). A thick line at y 2050 runs below the upper
// shapes and above the triangle, and a 600 x 600 bitmap sits on the right. Every place is an
// offset from `origin`, so a non-zero window origin moves all of them together.
MetafileFixture MetafileFixture::standard(QPoint origin)
{
    MetafileFixture drawing;
    drawing.windowOrigin = origin;
    drawing.windowExtent = QSize(5760, 4320); // 4 x 3 inches at 1440 units per inch
    drawing.unitsPerInch = 1440;
    drawing.background = Qt::white;
    const QPoint o = drawing.windowOrigin;

    MetafileShape rectangle;
    rectangle.kind = MetafileShape::Kind::Rectangle;
    rectangle.bounds = QRect(o + QPoint(300, 300), QSize(2000, 1400));
    rectangle.colour = QColor(220, 30, 40);
    rectangle.probe = rectangle.bounds.center();

    MetafileShape ellipse;
    ellipse.kind = MetafileShape::Kind::Ellipse;
    ellipse.bounds = QRect(o + QPoint(3000, 300), QSize(2400, 1600));
    ellipse.colour = QColor(20, 160, 60);
    ellipse.probe = ellipse.bounds.center();

    MetafileShape triangle;
    triangle.kind = MetafileShape::Kind::Polygon;
    triangle.polygons = {QPolygon({o + QPoint(300, 4000), o + QPoint(2300, 4000), o + QPoint(1300, 2200)})};
    triangle.colour = QColor(30, 60, 200);
    // The triangle's apex is at 1300, 2200 and its base at y 4000, so 1300, 3500 lies on its axis
    // near the base.
    triangle.probe = o + QPoint(1300, 3500);

    MetafileShape squares;
    squares.kind = MetafileShape::Kind::PolyPolygon;
    squares.polygons = {
        QPolygon(QRect(o + QPoint(3000, 2300), QSize(800, 800))),
        QPolygon(QRect(o + QPoint(4200, 3200), QSize(800, 800))),
    };
    squares.colour = QColor(240, 200, 20);
    // The centre of the second square, which runs from 4200 to 5000 across and from 3200 to 4000
    // down.
    squares.probe = o + QPoint(4600, 3600);

    drawing.shapes = {rectangle, ellipse, triangle, squares};
    drawing.blankProbes = {o + QPoint(2700, 1000)};
    drawing.line = QPolygon({o + QPoint(100, 2050), o + QPoint(5600, 2050)});
    drawing.bitmapColour = QColor(200, 0, 200);
    drawing.bitmapRect = QRect(o + QPoint(5000, 2300), QSize(600, 600));
    return drawing;
}

// A pie, a chord and a round rectangle, each with a probe inside, and blank probes where the parts
// of their ellipses that are not drawn would lie.
MetafileFixture MetafileFixture::curves(QPoint origin)
{
    MetafileFixture drawing;
    drawing.windowOrigin = origin;
    drawing.windowExtent = QSize(5760, 4320);
    drawing.unitsPerInch = 1440;
    drawing.background = Qt::white;
    const QPoint o = origin;

    // From three o'clock counter-clockwise to twelve: the top right quarter.
    MetafileShape pie;
    pie.kind = MetafileShape::Kind::Pie;
    pie.bounds = QRect(o + QPoint(300, 300), QSize(2000, 2000));
    pie.start = o + QPoint(2300, 1300);
    pie.end = o + QPoint(1300, 300);
    pie.colour = QColor(220, 30, 40);
    pie.probe = o + QPoint(1800, 800);

    // From twelve counter-clockwise to six: the left half.
    MetafileShape chord;
    chord.kind = MetafileShape::Kind::Chord;
    chord.bounds = QRect(o + QPoint(3000, 300), QSize(2400, 2000));
    chord.start = o + QPoint(4200, 300);
    chord.end = o + QPoint(4200, 2300);
    chord.colour = QColor(20, 160, 60);
    chord.probe = o + QPoint(3600, 1300);

    MetafileShape rounded;
    rounded.kind = MetafileShape::Kind::RoundRect;
    rounded.bounds = QRect(o + QPoint(300, 2600), QSize(2400, 1400));
    rounded.corner = QSize(1000, 1000);
    rounded.colour = QColor(30, 60, 200);
    rounded.probe = rounded.bounds.center();

    drawing.shapes = {pie, chord, rounded};
    // 800,800, 1800,1800 and 800,1800 lie in the pie ellipse's other three quarters, and 4800,1300
    // in the chord's right half. 360,2660 is 60 units in from the round rectangle's corner,
    // outside its corner arc of radius 500.
    drawing.blankProbes = {o + QPoint(800, 800), o + QPoint(1800, 1800), o + QPoint(800, 1800), o + QPoint(4800, 1300),
                           o + QPoint(360, 2660)};
    return drawing;
}

// A placeable file gets the drawing's size in inches in its header, 4 x 3 for the standard extent;
// otherwise a null pair goes to U_WMRHEADER_set. The unique_ptr frees the pair with free.
bool writeWmf(const MetafileFixture& drawing, const QString& path, bool placeable)
{
    WmfBuilder wmf(path);
    std::unique_ptr<U_PAIRF, decltype(&std::free)> inches(
        placeable ? U_PAIRF_set(float(drawing.windowExtent.width()) / float(drawing.unitsPerInch),
                                float(drawing.windowExtent.height()) / float(drawing.unitsPerInch))
                  : nullptr,
        &std::free);
    wmf.header(U_WMRHEADER_set(inches.get(), unsigned(drawing.unitsPerInch)));
    // Anisotropic mapping, with the window origin and extent that follow, lets a player scale the
    // window to any frame. Origin and extent are cut to 16 bits.
    wmf.add(U_WMRSETMAPMODE_set(U_MM_ANISOTROPIC));
    wmf.add(U_WMRSETWINDOWORG_set(point16_set(int16_t(drawing.windowOrigin.x()), int16_t(drawing.windowOrigin.y()))));
    wmf.add(U_WMRSETWINDOWEXT_set(
        point16_set(int16_t(drawing.windowExtent.width()), int16_t(drawing.windowExtent.height()))));
    // Transparent background mode and alternate polygon filling are set before anything is drawn.
    wmf.add(U_WMRSETBKMODE_set(U_TRANSPARENT));
    wmf.add(U_WMRSETPOLYFILLMODE_set(U_ALTERNATE));
    drawContent(wmf, drawing);
    return wmf.finish();
}

bool writeEmf(const MetafileFixture& drawing, const QString& path)
{
    EmfBuilder emf(path);
    // Reference device: 96 pixels per inch, so the bounds are the drawing's natural pixel size.
    const int pixelsWide = drawing.windowExtent.width() * 96 / drawing.unitsPerInch;
    // With the standard extent this gives 384 x 288; integer division cuts fractions, so 1000
    // units would give 66 pixels.
    const int pixelsHigh = drawing.windowExtent.height() * 96 / drawing.unitsPerInch;
    const QSizeF himetric = drawing.himetric();
    // Bounds are inclusive device pixels, 0 to 383 and 0 to 287, and the frame is the HIMETRIC
    // size, 10160 x 7620.
    const U_RECTL bounds = rectl_set(pointl_set(0, 0), pointl_set(pixelsWide - 1, pixelsHigh - 1));
    const U_RECTL frame = rectl_set(pointl_set(0, 0), pointl_set(int(himetric.width()), int(himetric.height())));
    // No description string. The reference device is 1024 x 768 pixels and 271 x 203 millimetres.
    emf.add(U_EMRHEADER_set(bounds, frame, nullptr, 0, nullptr, sizel_set(1024, 768), sizel_set(271, 203), 0));
    emf.add(U_EMRSETMAPMODE_set(U_MM_ANISOTROPIC));
    emf.add(U_EMRSETWINDOWORGEX_set(pointl_set(drawing.windowOrigin.x(), drawing.windowOrigin.y())));
    emf.add(U_EMRSETWINDOWEXTEX_set(sizel_set(drawing.windowExtent.width(), drawing.windowExtent.height())));
    emf.add(U_EMRSETVIEWPORTORGEX_set(pointl_set(0, 0)));
    // The viewport starts at 0, 0 and spans the pixel size, so the window maps exactly onto the
    // bounds.
    emf.add(U_EMRSETVIEWPORTEXTEX_set(sizel_set(pixelsWide, pixelsHigh)));
    emf.add(U_EMRSETBKMODE_set(U_TRANSPARENT));
    emf.add(U_EMRSETPOLYFILLMODE_set(U_ALTERNATE));
    drawContent(emf, drawing);
    return emf.finish();
}

// Repeats one kind of record `count` times inside the standard 4 x 3 inch extent, then draws one
// final full rectangle. No map mode or window origin record is written.
bool writeRepeatingWmf(RepeatedWmfRecord record, int count, const QString& path)
{
    const MetafileFixture drawing = MetafileFixture::standard(QPoint(0, 0));
    const QSize extent = drawing.windowExtent;
    WmfBuilder wmf(path);
    std::unique_ptr<U_PAIRF, decltype(&std::free)> inches(
        U_PAIRF_set(float(extent.width()) / 1440.0f, float(extent.height()) / 1440.0f), &std::free);
    wmf.header(U_WMRHEADER_set(inches.get(), 1440));
    wmf.add(U_WMRSETWINDOWEXT_set(point16_set(int16_t(extent.width()), int16_t(extent.height()))));
    const QRect whole(QPoint(0, 0), extent);
    QPolygon zigzag;
    if (record == RepeatedWmfRecord::WidePenPolyline) {
        // A pen 30000 units wide, far larger than the extent, is selected once and used for every
        // polyline.
        wmf.select(wmf.pen(Qt::black, 30000));
        // 8000 points that alternate between 100, 100 and 102, 102, so each polyline goes back and
        // forth over one spot.
        for (int i = 0; i < 8000; ++i)
            zigzag.append(QPoint(100, 100) + QPoint(i % 2, i % 2) * 2);
    }
    for (int i = 0; i < count; ++i) {
        if (record == RepeatedWmfRecord::ExcludeClipRect) {
            // 20 x 20 holes step by 37 and 91 units and wrap to stay inside the extent: hole 200
            // lands at 7400 % 5740 = 1660 and 18200 % 4300 = 1000.
            const QRect hole(QPoint((i * 37) % (extent.width() - 20), (i * 91) % (extent.height() - 20)),
                             QSize(20, 20));
            wmf.add(U_WMREXCLUDECLIPRECT_set(rect16(hole)));
        } else if (record == RepeatedWmfRecord::WidePenPolyline) {
            wmf.polyline(zigzag);
        } else {
            // Any other kind of record draws the full rectangle with the default pen and brush.
            wmf.rectangle(whole);
        }
    }
    wmf.rectangle(whole);
    return wmf.finish();
}

// A 4 x 3 inch label: a light grey frame and one line of bold text at kLabelOrigin in
// kLabelColour, its font turned by `escapement`.
bool writeLabelWmf(const QString& path, int escapement)
{
    const QSize extent(5760, 4320);
    WmfBuilder wmf(path);
    std::unique_ptr<U_PAIRF, decltype(&std::free)> inches(U_PAIRF_set(4.0f, 3.0f), &std::free);
    wmf.header(U_WMRHEADER_set(inches.get(), 1440));
    wmf.add(U_WMRSETMAPMODE_set(U_MM_ANISOTROPIC));
    wmf.add(U_WMRSETWINDOWORG_set(point16_set(0, 0)));
    wmf.add(U_WMRSETWINDOWEXT_set(point16_set(int16_t(extent.width()), int16_t(extent.height()))));
    wmf.add(U_WMRSETBKMODE_set(U_TRANSPARENT));
    const uint32_t frame = wmf.pen(QColor(200, 200, 200), 20);
    wmf.select(frame);
    // Starts at 100, 100 and is the extent less 200 each way, 5560 x 4120, so it lies 100 units in
    // from every side.
    wmf.add(U_WMRRECTANGLE_set(rect16(QRect(QPoint(100, 100), extent - QSize(200, 200)))));

    char face[] = "Arial";
    // Height -480, width 0, escapement and orientation both `escapement`, weight 700, ANSI charset
    // and a variable-pitch swiss family.
    std::unique_ptr<U_FONT, decltype(&std::free)> font(U_FONT_set(-480, 0, int16_t(escapement), int16_t(escapement),
                                                                  700, 0, 0, 0, U_ANSI_CHARSET, 0, 0, 0,
                                                                  U_FF_SWISS | U_VARIABLE_PITCH, face),
                                                       &std::free);
    uint32_t handle = 0;
    wmf.add(wcreatefontindirect_set(&handle, wmf.handles(), font.get()));
    wmf.select(handle);
    wmf.add(U_WMRSETTEXTCOLOR_set(colourRef(kLabelColour)));
    wmf.add(U_WMRSETTEXTALIGN_set(U_TA_BASELINE | U_TA_LEFT));
    // The text in the Windows code page, as these programs write it.
    const QByteArray bytes("Gr\xf6\xdf"
                           "e 10\xd7"
                           "15");
    // One advance of 300 units per byte, so the 11 bytes span 3300 units.
    std::vector<int16_t> advances(std::size_t(bytes.size()), 300);
    // The baseline-left alignment set above makes kLabelOrigin the start of the text's baseline.
    // The options are 0 and the clip rectangle is empty.
    wmf.add(U_WMREXTTEXTOUT_set(point16(kLabelOrigin), int16_t(bytes.size()), 0, bytes.constData(), advances.data(),
                                U_RECT16{}));
    return wmf.finish();
}
