// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/pictures/EmfPlayer.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

#include "platform/base/Windows1252.h"
#include "platform/pictures/Dib.h"
#include "platform/pictures/EmfBitmap.h"
#include "platform/pictures/MetafileArc.h"
#include "platform/pictures/MetafileBrush.h"
#include "platform/pictures/MetafilePen.h"
#include "platform/pictures/MetafileRasterOperation.h"

namespace {

// setClip and clipToRegion count every clip change they apply in m_clipChanges; once this many
// have been applied, later clip records are ignored and the clip stays as it is.
constexpr int kMaxClipChanges = 256; // each change may make the clip path more complex
// Upper bound on object indices: the constructor caps the header's object count to it, and
// createObject drops any index at or above it, so a bad index cannot grow the table without limit.
constexpr quint32 kMaxObjects = 0xFFFF;
// A selection index with this high bit set names a stock object; selectObject clears the bit and
// passes the remaining number to selectStockObject.
constexpr quint32 kStockObject = 0x80000000;
// Outlines of more points than this, with a pen wider than a thin one, are stroked in pieces
// of kPiecePoints points: one outline around all of a wide zigzag takes time growing with the
// square of its edges crossing each row.
constexpr qsizetype kMostPointsInOneStroke = 64;
// Consecutive pieces share an end point, so drawShape steps kPiecePoints - 1 points at a time and
// no gap appears between them.
constexpr qsizetype kPiecePoints = 32;
// drawText ignores text records that claim zero characters or more than this.
constexpr qsizetype kMostCharacters = 1 << 16;
constexpr quint32 kUserStyle = 7; // a pen's line style of its own dashes and gaps
// userStyleEntries returns no entries when a pen claims more than this many, so the pen keeps the
// dashes metafilePen gave it.
constexpr quint32 kMostStyleEntries = 16;

// Clip modes of regions and paths.
enum ClipMode : quint32 { And = 1, Or = 2, Xor = 3, Diff = 4, Copy = 5 };

// Reads six floats as m11, m12, m21, m22, dx, dy. Any non-finite or singular matrix becomes the
// identity, so the painter's transform stays invertible; setClip relies on inverting it.
QTransform transformAt(const EmfRecord& record, qsizetype offset)
{
    QTransform transform(record.f32(offset), record.f32(offset + 4), record.f32(offset + 8), record.f32(offset + 12),
                         record.f32(offset + 16), record.f32(offset + 20));
    const bool finite = std::isfinite(transform.m11()) && std::isfinite(transform.m12())
        && std::isfinite(transform.m21()) && std::isfinite(transform.m22()) && std::isfinite(transform.dx())
        && std::isfinite(transform.dy());
    return finite && transform.isInvertible() ? transform : QTransform();
}

// The rectangles of a region (RGNDATA) at `offset`; empty when they do not lie in the record.
QPainterPath regionAt(const EmfRecord& record, qsizetype offset)
{
    // The count sits in the RGNDATA header at offset 8. The rectangles follow the 32-byte header,
    // 16 bytes each.
    const quint32 count = record.u32(offset + 8);
    const qsizetype headerSize = 32;
    QPainterPath area;
    // All rectangles must lie in the record before any is read; otherwise the empty path is
    // returned and the callers treat the region as absent.
    if (!record.has(offset + headerSize, qsizetype(count) * 16))
        return area;
    for (quint32 i = 0; i < count; ++i)
        area.addRect(record.rectL(offset + headerSize + qsizetype(i) * 16).normalized());
    return area;
}

// The dashes and gaps of an extended pen of the user line style, at most as many as GDI takes.
QList<double> userStyleEntries(const EmfRecord& record)
{
    // The count of style entries is at offset 48, and the 4-byte entries follow from offset 52.
    const quint32 count = record.u32(48);
    QList<double> entries;
    if (count > kMostStyleEntries || !record.has(52, qsizetype(count) * 4))
        return entries;
    for (quint32 i = 0; i < count; ++i)
        entries.append(record.u32(52 + qsizetype(i) * 4));
    return entries;
}

} // namespace

EmfPlayer::EmfPlayer(QPainter& painter, const QRectF& frame, QSizeF pixelsPerMillimetre, const QSizeF& viewport,
                     quint32 objectCount)
    : m_painter(painter)
    , m_viewport(viewport)
    , m_pixelsPerMillimetre(pixelsPerMillimetre)
    , m_budget(painter, viewport)
{
    // A frame with zero width or height leaves m_deviceToTarget the identity rather than dividing
    // by zero.
    if (frame.width() != 0 && frame.height() != 0) {
        // Qt's translate() is applied before the earlier scale(), so device points are first
        // shifted by the frame's corner and then scaled. Example: frame (100, 100, 200×100) and
        // viewport 400×100 give a scale of 2 and 1; device (100, 100) maps to (0, 0) and (300,
        // 200) maps to (400, 100).
        m_deviceToTarget.scale(viewport.width() / frame.width(), viewport.height() / frame.height());
        m_deviceToTarget.translate(-frame.x(), -frame.y());
    }
    // Starting state before any selection: a black pen of width 0, drawn one pixel wide, and a
    // white brush.
    m_state.pen = QPen(Qt::black, 0);
    m_state.brush = QBrush(Qt::white);
    // The header's count only presizes the table; createObject still grows it for larger indices
    // below kMaxObjects.
    m_objects.resize(std::min(objectCount, kMaxObjects));
    m_painter.setBrush(m_state.brush);
    // Sets the first combined transform and the pen width adjusted to it.
    applyTransform();
}

// Dispatches one record by type, updating m_state and the painter. Record types not listed fall
// through to default and are ignored.
void EmfPlayer::play(const EmfRecord& record)
{
    State& s = m_state;
    switch (record.type) {
    // The painter's transform combines world, page and target mappings, so every change to the
    // mapping rebuilds it through applyTransform.
    case EmfType::SetMapMode:
        s.mapping.mode = record.u32(8);
        applyTransform();
        break;
    case EmfType::SetWindowExtEx:
        s.mapping.windowExtent = QSizeF(record.s32(8), record.s32(12));
        applyTransform();
        break;
    case EmfType::SetWindowOrgEx:
        s.mapping.windowOrigin = record.pointL(8);
        applyTransform();
        break;
    case EmfType::SetViewportExtEx:
        s.mapping.viewportExtent = QSizeF(record.s32(8), record.s32(12));
        applyTransform();
        break;
    case EmfType::SetViewportOrgEx:
        s.mapping.viewportOrigin = record.pointL(8);
        applyTransform();
        break;
    case EmfType::ScaleViewportExtEx:
    case EmfType::ScaleWindowExtEx: {
        // The scale records hold x numerator and denominator at 8 and 12, and y ones at 16 and 20.
        // A zero denominator leaves the extent unchanged. Example: extent 1000×500 scaled by 2/1
        // and 1/2 becomes 2000×250.
        if (record.s32(12) == 0 || record.s32(20) == 0)
            break;
        QSizeF& extent = record.type == EmfType::ScaleWindowExtEx ? s.mapping.windowExtent : s.mapping.viewportExtent;
        extent = QSizeF(extent.width() * record.s32(8) / record.s32(12),
                        extent.height() * record.s32(16) / record.s32(20));
        applyTransform();
        break;
    }
    case EmfType::SetWorldTransform:
        // Replaces the world transform outright; an invalid matrix becomes the identity through
        // transformAt.
        s.world = transformAt(record, 8);
        applyTransform();
        break;
    case EmfType::ModifyWorldTransform:
        modifyWorldTransform(record);
        break;
    case EmfType::SetPolyFillMode:
        // Mode 2 selects winding fill; any other value selects odd-even.
        s.fillRule = record.u32(8) == 2 ? Qt::WindingFill : Qt::OddEvenFill;
        break;
    case EmfType::SetArcDirection:
        // Only value 2 makes arcs clockwise; any other value leaves them counter-clockwise.
        s.clockwise = record.u32(8) == 2;
        break;
    case EmfType::SetTextColor:
        s.text.textColour = record.colour(8);
        break;
    case EmfType::SetBkColor:
        s.text.backgroundColour = record.colour(8);
        break;
    case EmfType::SetBkMode:
        // Only value 2 makes text backgrounds opaque.
        s.text.opaqueBackground = record.u32(8) == 2;
        break;
    case EmfType::SetTextAlign:
        s.text.align = record.u32(8);
        break;
    case EmfType::CreatePen:
        // Both pen records keep the object index at offset 8; penFrom reads their differing
        // layouts.
        createObject(record.u32(8), penFrom(record, false));
        break;
    case EmfType::ExtCreatePen:
        createObject(record.u32(8), penFrom(record, true));
        break;
    case EmfType::CreateBrushIndirect:
        // The fields at 12, 16 and 20 are passed to metafileBrush as they stand.
        createObject(record.u32(8), metafileBrush(record.u32(12), record.colour(16), record.u32(20)));
        break;
    case EmfType::CreateMonoBrush:
    case EmfType::CreateDibPatternBrushPt:
        createObject(record.u32(8), patternBrushFrom(record));
        break;
    case EmfType::ExtCreateFontIndirectW: {
        WmfFont font;
        font.height = record.s32(12);
        font.width = record.s32(16);
        font.escapement = record.s32(20);
        font.weight = record.s32(28);
        font.italic = record.u8(32) != 0;
        font.underline = record.u8(33) != 0;
        font.strikeOut = record.u8(34) != 0;
        font.pitchAndFamily = record.u8(39);
        // The face name is 64 bytes, that is 32 UTF-16 code units, starting at offset 40.
        const QByteArrayView face = record.slice(40, 64);
        font.face = QString::fromUtf16(reinterpret_cast<const char16_t*>(face.data()), face.size() / 2);
        // Cuts the name at its first NUL; a name with no NUL is kept whole.
        font.face.truncate(font.face.indexOf(QChar(0)) < 0 ? font.face.size() : font.face.indexOf(QChar(0)));
        createObject(record.u32(8), font);
        break;
    }
    case EmfType::CreatePalette:
        // A Placeholder occupies the index, so a later select of it matches no pen, brush or font
        // and changes nothing.
        createObject(record.u32(8), Placeholder());
        break;
    case EmfType::SelectObject:
        selectObject(record.u32(8));
        break;
    case EmfType::DeleteObject:
        deleteObject(record.u32(8));
        break;
    case EmfType::SaveDc:
        m_saved.save(m_state);
        break;
    case EmfType::RestoreDc:
        // The saved-state stack takes the signed count from offset 8.
        m_saved.restore(record.s32(8), m_state);
        break;
    case EmfType::MoveToEx:
        s.position = record.pointL(8);
        // Inside a path bracket, a move also starts a new figure in m_path.
        if (m_inPath)
            m_path.moveTo(s.position);
        break;
    case EmfType::LineTo:
        lineTo(record.pointL(8));
        break;
    case EmfType::Rectangle: {
        QPainterPath shape;
        shape.addRect(record.rectL(8).normalized());
        drawBoxShape(shape, false);
        break;
    }
    case EmfType::RoundRect: {
        QPainterPath shape;
        // The corner ellipse's width and height at offsets 24 and 28 are halved into radii.
        // Example: 20×10 gives radii of 10 and 5.
        shape.addRoundedRect(record.rectL(8).normalized(), std::abs(record.s32(24)) / 2.0,
                             std::abs(record.s32(28)) / 2.0);
        drawBoxShape(shape, true);
        break;
    }
    case EmfType::Ellipse: {
        QPainterPath shape;
        shape.addEllipse(record.rectL(8).normalized());
        drawBoxShape(shape, true);
        break;
    }
    case EmfType::Arc:
    case EmfType::ArcTo:
    case EmfType::Chord:
    case EmfType::Pie:
        drawArc(record);
        break;
    case EmfType::AngleArc:
        drawAngleArc(record);
        break;
    case EmfType::Polygon:
        // The flags are sixteenBits, closed and bezier. Closed shapes are filled as well as
        // stroked.
        drawPolys(record, false, true, false);
        break;
    case EmfType::Polyline:
        drawPolys(record, false, false, false);
        break;
    case EmfType::PolyBezier:
        drawPolys(record, false, false, true);
        break;
    case EmfType::Polygon16:
        drawPolys(record, true, true, false);
        break;
    case EmfType::Polyline16:
        drawPolys(record, true, false, false);
        break;
    case EmfType::PolyBezier16:
        drawPolys(record, true, false, true);
        break;
    case EmfType::PolylineTo:
        drawPolysTo(record, false, false);
        break;
    case EmfType::PolyBezierTo:
        drawPolysTo(record, false, true);
        break;
    case EmfType::PolylineTo16:
        drawPolysTo(record, true, false);
        break;
    case EmfType::PolyBezierTo16:
        drawPolysTo(record, true, true);
        break;
    case EmfType::PolyPolygon:
        drawPolyPolys(record, false, true);
        break;
    case EmfType::PolyPolyline:
        drawPolyPolys(record, false, false);
        break;
    case EmfType::PolyPolygon16:
        drawPolyPolys(record, true, true);
        break;
    case EmfType::PolyPolyline16:
        drawPolyPolys(record, true, false);
        break;
    case EmfType::BeginPath:
        m_inPath = true;
        // The new path starts at the current position, so a LineTo straight after BeginPath draws
        // from that position.
        m_path = QPainterPath();
        m_path.moveTo(s.position);
        break;
    case EmfType::EndPath:
        // m_path is kept after EndPath for a later fill, stroke or clip record to consume.
        m_inPath = false;
        break;
    case EmfType::AbortPath:
        m_inPath = false;
        m_path = QPainterPath();
        break;
    case EmfType::CloseFigure:
        if (m_inPath)
            m_path.closeSubpath();
        break;
    case EmfType::FillPath:
        endPathDrawing(true, false);
        break;
    case EmfType::StrokePath:
        endPathDrawing(false, true);
        break;
    case EmfType::StrokeAndFillPath:
        endPathDrawing(true, true);
        break;
    case EmfType::SelectClipPath:
        clipToPath(record.u32(8));
        break;
    case EmfType::IntersectClipRect:
        clipRectangle(record, false);
        break;
    case EmfType::ExcludeClipRect:
        clipRectangle(record, true);
        break;
    case EmfType::ExtSelectClipRgn:
        clipToRegion(record);
        break;
    case EmfType::FillRgn:
        fillRegion(record, true);
        break;
    case EmfType::PaintRgn:
        fillRegion(record, false);
        break;
    case EmfType::ExtTextOutA:
        drawText(record, false);
        break;
    case EmfType::ExtTextOutW:
        drawText(record, true);
        break;
    case EmfType::SetPixelV: {
        // SetPixelV fills a one-by-one square in logical units at the point, using the colour at
        // offset 16.
        const QRectF pixel(record.pointL(8), QSizeF(1, 1));
        if (afford(m_budget.deviceArea(pixel)))
            m_painter.fillRect(pixel, record.colour(16));
        break;
    }
    case EmfType::BitBlt:
    case EmfType::StretchBlt:
    case EmfType::MaskBlt:
    case EmfType::AlphaBlend:
    case EmfType::TransparentBlt:
    case EmfType::StretchDiBits:
    case EmfType::SetDiBitsToDevice:
        // drawBitmap reads each of these record layouts through placementOf.
        drawBitmap(record);
        break;
    default:
        break;
    }
}

void EmfPlayer::applyTransform()
{
    // QTransform products apply the left factor first: world, then page to device, then device to
    // target. The pen is reapplied because applyPen clamps its width against this transform.
    m_painter.setTransform(m_state.world * m_state.mapping.pageToDevice(m_pixelsPerMillimetre) * m_deviceToTarget);
    applyPen();
}

// A geometric pen narrower than a device pixel is drawn one pixel wide, as the device draws
// it; a pen twice the target's diagonal wide covers all of the target from any line that
// touches it, and a wider one would only cost more.
void EmfPlayer::applyPen()
{
    QPen pen = m_state.pen;
    const QTransform& transform = m_painter.transform();
    // The square root of the determinant's magnitude is the mean linear scale from logical to
    // target units. Example: scales of 2 and 8 give 4.
    const double scale = std::sqrt(std::abs(transform.determinant()));
    const double widest = 2 * std::hypot(m_viewport.width(), m_viewport.height());
    // Example: a 300×400 viewport gives widest 1000. A pen 600 wide at scale 2 would be 1200, so
    // it becomes 500. A pen 0.3 wide at scale 2 would be 0.6, so it becomes 0, a one-pixel line.
    // With scale 0 the second test also sets width 0.
    if (scale > 0 && pen.widthF() * scale > widest)
        pen.setWidthF(widest / scale);
    else if (pen.widthF() * scale < 1)
        pen.setWidthF(0);
    m_painter.setPen(pen);
}

bool EmfPlayer::afford(double work)
{
    // A record counts in m_recordsDrawn only when the budget accepts its work.
    if (!m_budget.spend(work))
        return false;
    ++m_recordsDrawn;
    return true;
}

void EmfPlayer::createObject(quint32 index, Object object)
{
    if (index >= kMaxObjects)
        return;
    // Indices up to kMaxObjects - 1 grow the table. Creating into an occupied index replaces what
    // was there.
    if (index >= m_objects.size())
        m_objects.resize(index + 1);
    m_objects[index] = std::move(object);
}

void EmfPlayer::selectObject(quint32 index)
{
    if (index & kStockObject) {
        selectStockObject(index & ~kStockObject);
        return;
    }
    if (index >= m_objects.size())
        return;
    // Only pens, brushes and fonts change the state. Empty slots and placeholders leave it
    // unchanged.
    if (const QPen* pen = std::get_if<QPen>(&m_objects[index])) {
        m_state.pen = *pen;
        applyPen();
    } else if (const QBrush* brush = std::get_if<QBrush>(&m_objects[index])) {
        m_state.brush = *brush;
        m_painter.setBrush(*brush);
    } else if (const WmfFont* font = std::get_if<WmfFont>(&m_objects[index])) {
        m_state.text.font = *font;
        // Each font selection gets a fresh number, even when the same object is selected again.
        m_state.text.fontSelection = ++m_fontSelections;
    }
}

void EmfPlayer::selectStockObject(quint32 number)
{
    static const QColor kBrushGreys[]
        = {Qt::white, QColor(192, 192, 192), QColor(128, 128, 128), QColor(64, 64, 64), Qt::black};
    // Numbers 0 to 4 select the grey brushes in the table's order, 5 selects no brush and 18
    // selects white. Pens are white for 6, black for 7 and 19, and none for 8. Fonts are 10 to 17.
    // Any other number changes nothing.
    if (number < std::size(kBrushGreys) || number == 5 || number == 18) {
        m_state.brush = number == 5 ? QBrush(Qt::NoBrush) : QBrush(number == 18 ? Qt::white : kBrushGreys[number]);
        m_painter.setBrush(m_state.brush);
    } else if ((number >= 6 && number <= 8) || number == 19) {
        m_state.pen = number == 8 ? QPen(Qt::NoPen) : QPen(number == 6 ? Qt::white : Qt::black, 0);
        applyPen();
    } else if (number >= 10 && number <= 17) {
        m_state.text.font = WmfFont();
        // The fonts are defaults apart from pitchAndFamily, which takes one value for numbers 10,
        // 11 and 16 and another for the rest.
        m_state.text.font.pitchAndFamily = (number == 10 || number == 11 || number == 16) ? 0x31 : 0x22;
        m_state.text.fontSelection = ++m_fontSelections;
    }
}

void EmfPlayer::deleteObject(quint32 index)
{
    if (index >= m_objects.size())
        return;
    // A brush's pattern is released to the budget before the slot is emptied; selecting the
    // emptied slot afterwards does nothing.
    if (const QBrush* brush = std::get_if<QBrush>(&m_objects[index]))
        releasePattern(m_budget, *brush);
    m_objects[index] = std::monostate();
}

// Left multiplication applies the given transform before the current one.
void EmfPlayer::modifyWorldTransform(const EmfRecord& record)
{
    const QTransform given = transformAt(record, 8);
    // Mode 1 resets to the identity, 2 applies the given transform first, 3 applies it after the
    // current one, and 4 replaces it. Any other mode returns before the transform is reapplied.
    switch (record.u32(32)) {
    case 1:
        m_state.world = QTransform();
        break;
    case 2:
        m_state.world = given * m_state.world;
        break;
    case 3:
        m_state.world = m_state.world * given;
        break;
    case 4:
        m_state.world = given;
        break;
    default:
        return;
    }
    applyTransform();
}

QPen EmfPlayer::penFrom(const EmfRecord& record, bool extended) const
{
    // A plain pen holds style at 12, width at 16 and colour at 24. An extended pen holds style at
    // 28, width at 32, brush style at 36 and colour at 40.
    const quint32 style = record.u32(extended ? 28 : 12);
    const double width = extended ? record.u32(32) : std::abs(record.s32(16));
    const QColor colour = record.colour(extended ? 40 : 24);
    // Plain pens are always geometric. Extended ones are geometric only when the style's type bits
    // equal 0x00010000; the others get width 0, which applyPen keeps as a one-pixel line.
    const bool geometric = !extended || (style & 0x000F0000) == 0x00010000;
    QPen pen = metafilePen(colour, geometric ? width : 0, style);
    if (extended && record.u32(36) == 1) // a hollow brush draws nothing
        pen.setStyle(Qt::NoPen);
    else if (extended && (style & 0x0F) == kUserStyle)
        setMetafileDashes(pen, userStyleEntries(record));
    return pen;
}

// A pattern bitmap is decoded and kept while its brush lives, so both count: its pixels
// against what may be decoded, its memory against what patterns may keep. A monochrome
// pattern draws its set bits in the text colour and the others in the background colour.
QBrush EmfPlayer::patternBrushFrom(const EmfRecord& record)
{
    // The DIB's fields start at offset 16. A pattern that decodePattern refuses or cannot decode
    // yields no brush.
    QImage pattern = decodePattern(m_budget, EmfBitmap::dibAt(record, 16));
    if (pattern.isNull())
        return QBrush(Qt::NoBrush);
    // For a two-colour mono pattern, index 0 takes the current text colour and index 1 the
    // background colour, both read when the brush is created.
    if (record.type == EmfType::CreateMonoBrush && pattern.colorCount() == 2) {
        pattern.setColor(0, m_state.text.textColour.rgb());
        pattern.setColor(1, m_state.text.backgroundColour.rgb());
    }
    return QBrush(pattern.convertToFormat(QImage::Format_RGB32));
}

// Rectangles, rounded rectangles and ellipses have a few edges around one area: they cost
// what their box covers, as in the WMF player. Working out their edges as for other shapes
// would take longer than drawing them.
void EmfPlayer::drawBoxShape(const QPainterPath& shape, bool curved)
{
    // The control-point rectangle bounds the shape, and its cost is charged only when drawing
    // directly. Inside a path bracket, the shape is only recorded.
    const QRectF box = shape.controlPointRect();
    if (m_inPath)
        m_path.addPath(shape);
    else if (afford(curved ? m_budget.curvedArea(box) : m_budget.outlinedArea(box)))
        m_painter.drawPath(shape);
}

void EmfPlayer::drawShape(const QPainterPath& shape, bool filled)
{
    if (m_inPath) {
        m_path.addPath(shape);
        return;
    }
    // After the budget is spent, every later shape is dropped here.
    if (m_budget.spent())
        return; // nothing more is drawn, and the work below may take longer than drawing
    const QList<QPolygonF> polygons = shape.toSubpathPolygons();
    // The cost is the bounding area plus, for each figure, its edge and stroke work, plus the fill
    // work when filled. The whole sum must be affordable or nothing is drawn.
    double work = m_budget.outlinedArea(shape.boundingRect());
    qsizetype points = 0;
    for (const QPolygonF& polygon : polygons) {
        work += m_budget.edgesArea(polygon, filled) + m_budget.strokeWork(polygon, filled);
        points += polygon.size();
    }
    if (filled)
        work += m_budget.fillWork(polygons);
    if (!afford(work))
        return;
    QPainterPath path = shape;
    path.setFillRule(m_state.fillRule);
    // Pieces are used only when there are more points than kMostPointsInOneStroke, a visible pen
    // and a device pen wider than thin. The NoPen set by endPathDrawing therefore keeps a fill
    // alone in one call.
    const bool inPieces = points > kMostPointsInOneStroke && m_painter.pen().style() != Qt::NoPen
        && m_budget.devicePenWidth() > WmfBudget::kThinPen;
    if (!inPieces) {
        if (filled)
            m_painter.drawPath(path);
        else
            m_painter.strokePath(path, m_painter.pen());
        return;
    }
    // In pieces, the area is filled first without the pen, then each figure's outline is drawn
    // over it.
    if (filled)
        m_painter.fillPath(path, m_painter.brush());
    for (QPolygonF polygon : polygons) {
        // A filled figure gets its closing edge back by repeating its first point.
        if (filled && !polygon.isClosed())
            polygon.append(polygon.first());
        // Example: a 70-point figure gives starts 0, 31 and 62, with counts 32, 32 and 8.
        for (qsizetype start = 0; start + 1 < polygon.size(); start += kPiecePoints - 1) {
            const qsizetype count = std::min(kPiecePoints, polygon.size() - start);
            m_painter.drawPolyline(polygon.constData() + start, int(count));
        }
    }
}

// The points of a poly record: bounds, count, then the points.
void EmfPlayer::drawPolys(const EmfRecord& record, bool sixteenBits, bool closed, bool bezier)
{
    // The count follows 16 bytes of bounds at offset 8. Points take 4 bytes in the 16-bit forms
    // and 8 otherwise, and all of them must lie in the record.
    const quint32 count = record.u32(24);
    const qsizetype size = sixteenBits ? 4 : 8;
    if (count == 0 || !record.has(28, qsizetype(count) * size))
        return;
    QPainterPath shape;
    const auto point = [&](quint32 i) {
        return sixteenBits ? record.point16(28 + qsizetype(i) * size) : record.pointL(28 + qsizetype(i) * size);
    };
    shape.moveTo(point(0));
    if (bezier) {
        // Each curve takes three points after the first point. Points left over that cannot make a
        // full group are dropped; for example, count 6 draws one curve and ignores points 4 and 5.
        for (quint32 i = 1; i + 2 < count; i += 3)
            shape.cubicTo(point(i), point(i + 1), point(i + 2));
    } else {
        for (quint32 i = 1; i < count; ++i)
            shape.lineTo(point(i));
    }
    if (closed)
        shape.closeSubpath();
    drawShape(shape, closed);
}

// PolylineTo and PolyBezierTo start at the current position and move it to their last point.
void EmfPlayer::drawPolysTo(const EmfRecord& record, bool sixteenBits, bool bezier)
{
    const quint32 count = record.u32(24);
    const qsizetype size = sixteenBits ? 4 : 8;
    if (count == 0 || !record.has(28, qsizetype(count) * size))
        return;
    const auto point = [&](quint32 i) {
        return sixteenBits ? record.point16(28 + qsizetype(i) * size) : record.pointL(28 + qsizetype(i) * size);
    };
    QPainterPath own;
    // Inside a path bracket, the points extend the current figure of m_path rather than starting a
    // new one.
    QPainterPath& shape = m_inPath ? m_path : own;
    if (!m_inPath)
        shape.moveTo(m_state.position);
    if (bezier) {
        // Unlike drawPolys, the groups of three start at point 0, because the current position is
        // the curve's start.
        for (quint32 i = 0; i + 2 < count; i += 3)
            shape.cubicTo(point(i), point(i + 1), point(i + 2));
    } else {
        for (quint32 i = 0; i < count; ++i)
            shape.lineTo(point(i));
    }
    // The position moves to the last point given, even if a Bezier group left it unused; count is
    // above zero here.
    m_state.position = point(count - 1);
    if (!m_inPath)
        drawShape(own, false);
}

// Poly-polygons and poly-polylines: bounds, number of figures, number of points, the count
// of each figure, then the points.
void EmfPlayer::drawPolyPolys(const EmfRecord& record, bool sixteenBits, bool closed)
{
    const quint32 figures = record.u32(24);
    const quint32 total = record.u32(28);
    const qsizetype size = sixteenBits ? 4 : 8;
    // The figure counts are checked first, then the points they index; both must lie in the
    // record.
    if (!record.has(32, qsizetype(figures) * 4))
        return;
    const qsizetype first = 32 + qsizetype(figures) * 4;
    if (!record.has(first, qsizetype(total) * size))
        return;
    QPainterPath shape;
    quint64 at = 0;
    for (quint32 figure = 0; figure < figures; ++figure) {
        const quint32 count = record.u32(32 + qsizetype(figure) * 4);
        // at is 64-bit, so the sum cannot wrap. A figure that runs past the total discards the
        // whole record, figures already built included.
        if (at + count > total)
            return;
        for (quint32 i = 0; i < count; ++i) {
            const qsizetype offset = first + qsizetype(at + i) * size;
            const QPointF point = sixteenBits ? record.point16(offset) : record.pointL(offset);
            if (i == 0)
                shape.moveTo(point);
            else
                shape.lineTo(point);
        }
        // Empty figures add nothing and are not closed.
        if (closed && count > 0)
            shape.closeSubpath();
        at += count;
    }
    drawShape(shape, closed);
}

// Arc, ArcTo, chord and pie: the ends are given as points on rays from the centre, drawn
// counter-clockwise from the start ray to the end ray unless the arc direction says otherwise.
void EmfPlayer::drawArc(const EmfRecord& record)
{
    const QRectF box = record.rectL(8).normalized();
    if (box.isEmpty())
        return;
    // arcBetweenRays turns the two ray points into a start angle and a sweep in the direction set
    // by SetArcDirection.
    const MetafileArc arc = arcBetweenRays(box, record.pointL(24), record.pointL(32), m_state.clockwise);
    QPainterPath shape;
    // A pie starts at the centre, so closing adds both radii. A chord starts on the arc, so
    // closing adds the chord. An ArcTo starts at the current position, so arcTo joins it to the
    // arc with a line.
    if (record.type == EmfType::Pie)
        shape.moveTo(box.center());
    else if (record.type == EmfType::ArcTo)
        shape.moveTo(m_state.position);
    else
        shape.arcMoveTo(box, arc.start);
    shape.arcTo(box, arc.start, arc.sweep);
    if (record.type == EmfType::ArcTo) {
        m_state.position = shape.currentPosition();
        if (m_inPath) {
            // connectPath joins the arc to m_path's current figure instead of starting a new one.
            m_path.connectPath(shape);
            return;
        }
    }
    const bool closed = record.type == EmfType::Chord || record.type == EmfType::Pie;
    if (closed)
        shape.closeSubpath();
    drawShape(shape, closed);
}

// A line from the current position to the start of an arc around `centre`, and the arc.
void EmfPlayer::drawAngleArc(const EmfRecord& record)
{
    const QPointF centre = record.pointL(8);
    // The radius at 16 is unsigned; the start angle at 20 and the sweep at 24 are float degrees.
    const double radius = record.u32(16);
    const double start = record.f32(20);
    const double sweep = record.f32(24);
    // Non-finite angles or a radius above 1e9 skip the record and leave the position unchanged.
    if (!std::isfinite(start) || !std::isfinite(sweep) || radius > 1e9)
        return;
    const QRectF box(centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
    QPainterPath shape;
    shape.moveTo(m_state.position);
    // arcTo draws the line from the current position to the arc's start. Clamping to ±3600
    // degrees, ten turns, bounds how long the path can get.
    shape.arcTo(box, start, std::clamp(sweep, -3600.0, 3600.0));
    m_state.position = shape.currentPosition();
    if (m_inPath)
        m_path.connectPath(shape);
    else
        drawShape(shape, false);
}

void EmfPlayer::lineTo(QPointF to)
{
    if (m_inPath) {
        m_path.lineTo(to);
    } else if (afford(m_budget.outlinedArea(QRectF(m_state.position, to).normalized()))) {
        m_painter.drawLine(m_state.position, to);
    }
    // The position moves even when the budget refuses the line.
    m_state.position = to;
}

void EmfPlayer::endPathDrawing(bool fill, bool stroke)
{
    m_inPath = false;
    // The path is taken and cleared in every case, so a second fill or stroke finds it empty and
    // draws nothing.
    const QPainterPath path = std::exchange(m_path, QPainterPath());
    if (path.isEmpty())
        return;
    // save/restore undoes the temporary brush and pen, so the selected objects stay in force for
    // later records.
    m_painter.save();
    if (!fill)
        m_painter.setBrush(Qt::NoBrush);
    if (!stroke)
        m_painter.setPen(Qt::NoPen);
    drawShape(path, fill); // filling closes open figures, stroking alone does not
    m_painter.restore();
}

void EmfPlayer::clipToPath(quint32 mode)
{
    m_inPath = false;
    // The path is consumed here as well; SelectClipPath without a path clips with an empty one.
    QPainterPath path = std::exchange(m_path, QPainterPath());
    path.setFillRule(m_state.fillRule);
    setClip(path, mode, false);
}

void EmfPlayer::clipRectangle(const EmfRecord& record, bool exclude)
{
    QPainterPath area;
    area.addRect(record.rectL(8).normalized());
    // ExcludeClipRect subtracts the rectangle; IntersectClipRect intersects with it. Both are in
    // logical units.
    setClip(area, exclude ? Diff : And, false);
}

// A region in device units; mode Copy without a region removes the clip.
void EmfPlayer::clipToRegion(const EmfRecord& record)
{
    // The region's size is at 8, the mode at 12 and the region data at 16.
    const quint32 mode = record.u32(12);
    if (record.u32(8) == 0) {
        // Removing the clip also counts against kMaxClipChanges.
        if (mode == Copy && m_clipChanges < kMaxClipChanges) {
            ++m_clipChanges;
            m_painter.setClipping(false);
        }
        return;
    }
    setClip(regionAt(record, 16), mode, true);
}

void EmfPlayer::setClip(const QPainterPath& area, quint32 mode, bool deviceUnits)
{
    // Modes outside 1 to 5 are ignored and do not count as changes.
    if (m_clipChanges >= kMaxClipChanges || mode < And || mode > Copy)
        return;
    ++m_clipChanges;
    // Clip paths are taken in the painter's current coordinates. Device-unit regions therefore
    // switch to the device-to-target transform, and the logical one is restored at the end.
    const QTransform logical = m_painter.transform();
    if (deviceUnits)
        m_painter.setTransform(m_deviceToTarget);
    if (mode == Copy || (mode == And && !m_painter.hasClipping())) {
        m_painter.setClipPath(area, mode == Copy ? Qt::ReplaceClip : Qt::IntersectClip);
    } else if (mode == And) {
        m_painter.setClipPath(area, Qt::IntersectClip);
    } else {
        // Or, Xor and Diff need an explicit current clip. With none, the viewport mapped back into
        // the current coordinates stands for the whole target.
        QPainterPath current;
        if (m_painter.hasClipping())
            current = m_painter.clipPath();
        else
            current.addRect(m_painter.transform().inverted().mapRect(QRectF(QPointF(), m_viewport)));
        const QPainterPath combined = mode == Or ? current.united(area)
            : mode == Diff                       ? current.subtracted(area)
                                                 : current.united(area).subtracted(current.intersected(area));
        m_painter.setClipPath(combined);
    }
    m_painter.setTransform(logical);
}

// FillRgn fills with a brush object of its own, PaintRgn with the current brush; the
// region's rectangles are in logical units.
void EmfPlayer::fillRegion(const EmfRecord& record, bool withOwnBrush)
{
    QBrush brush = m_state.brush;
    if (withOwnBrush) {
        // A FillRgn record keeps its brush index at 28, and the region follows at 32. A PaintRgn
        // record's region starts at 28. A missing or non-brush object draws nothing.
        const quint32 index = record.u32(28);
        const QBrush* own = index < m_objects.size() ? std::get_if<QBrush>(&m_objects[index]) : nullptr;
        if (!own)
            return;
        brush = *own;
    }
    const QPainterPath area = regionAt(record, withOwnBrush ? 32 : 28);
    // The cost is the device area of the region's bounding box, charged only for a non-empty
    // region.
    if (area.isEmpty() || !afford(m_budget.deviceArea(area.boundingRect())))
        return;
    m_painter.fillPath(area, brush);
}

// ExtTextOutA and ExtTextOutW: the text record's reference point, characters, options, box
// and advances; the strings of the narrow form are read in the Windows code page.
void EmfPlayer::drawText(const EmfRecord& record, bool wide)
{
    // The reference point is at 36, the character count at 44, the string's offset from the record
    // start at 48, the options at 52, the box at 56 and the advances' offset at 72.
    const quint32 characters = record.u32(44);
    if (characters == 0 || characters > kMostCharacters)
        return;
    const QByteArrayView string = record.slice(record.u32(48), qsizetype(characters) * (wide ? 2 : 1));
    // A string slice that comes back empty draws nothing.
    if (string.isEmpty())
        return;
    WmfText text;
    text.origin = record.pointL(36);
    if (wide) {
        text.text = QString::fromUtf16(reinterpret_cast<const char16_t*>(string.data()), characters);
    } else {
        text.text = Windows1252::toUnicode(string);
    }
    const quint32 options = record.u32(52);
    text.opaqueBox = options & 0x0002;
    text.clipped = options & 0x0004;
    text.box = record.rectL(56).normalized();
    if (const quint32 advances = record.u32(72); advances != 0) {
        const QByteArrayView dx = record.slice(advances, qsizetype(characters) * 4);
        // The advances are read as little-endian signed 32-bit values.
        for (quint32 i = 0; i < characters && !dx.isEmpty(); ++i)
            text.advances.append(qFromLittleEndian<qint32>(dx.data() + qsizetype(i) * 4));
        // The advances are kept only when there is exactly one for each character of the converted
        // text; otherwise none are used.
        if (text.advances.size() != text.text.size())
            text.advances.clear();
    }
    // The text drawer charges its work through afford and returns a new position only when the
    // text moves it.
    const std::optional<QPointF> moved = m_text.draw(m_painter, m_budget, m_viewport, m_state.text, m_state.position,
                                                     text, [this](double work) { return afford(work); });
    if (moved)
        m_state.position = *moved;
}

namespace {

// Where a bitmap record puts its bitmap: the target in logical units, the part of the bitmap
// (rows from its top) and the raster operation.
struct BitmapPlacement {
    QRectF target;
    QRectF source;
    // Only records handled by drawBitmap's default branch act on the operation.
    quint32 operation = RasterOperation::kSrcCopy;
    qsizetype bitmapFields = 0;  // offset of the bitmap's four fields
    bool rowsFromBottom = false; // the source's rows count from a bottom-up bitmap's last row
};

// StretchDiBits and SetDiBitsToDevice keep the target at 24, source origin at 32, source size at
// 40 and 44, and DIB fields at 48. Only StretchDiBits has a target size, at 72 and 76, and an
// operation, at 68. The blits keep the target size at 32 and 36, the operation at 40, the source
// origin at 44, and their DIB fields at 84.
BitmapPlacement placementOf(const EmfRecord& record)
{
    BitmapPlacement placed;
    const QPointF target = record.pointL(24);
    switch (record.type) {
    case EmfType::StretchDiBits:
    case EmfType::SetDiBitsToDevice: {
        const QSizeF sourceSize(record.s32(40), record.s32(44));
        placed.source = QRectF(record.pointL(32), sourceSize);
        placed.target = QRectF(
            target, record.type == EmfType::StretchDiBits ? QSizeF(record.s32(72), record.s32(76)) : sourceSize);
        placed.operation = record.type == EmfType::StretchDiBits ? record.u32(68) : RasterOperation::kSrcCopy;
        placed.bitmapFields = 48;
        placed.rowsFromBottom = true;
        break;
    }
    default: { // the blits
        const QSizeF targetSize(record.s32(32), record.s32(36));
        placed.target = QRectF(target, targetSize);
        // StretchBlt, AlphaBlend and TransparentBlt read their own source size at 100 and 104.
        // BitBlt and MaskBlt copy a source as large as the target.
        const bool stretched = record.type != EmfType::BitBlt && record.type != EmfType::MaskBlt;
        placed.source = QRectF(record.pointL(44), stretched ? QSizeF(record.s32(100), record.s32(104)) : targetSize);
        placed.operation = record.u32(40);
        placed.bitmapFields = 84;
        break;
    }
    }
    return placed;
}

} // namespace

void EmfPlayer::drawBitmap(const EmfRecord& record)
{
    const BitmapPlacement placed = placementOf(record);
    // The target's area is charged before any decoding, so a refused record decodes nothing.
    if (placed.target.width() == 0 || placed.target.height() == 0
        || !afford(m_budget.deviceArea(placed.target.normalized())))
        return;
    const QByteArray dib = EmfBitmap::dibAt(record, placed.bitmapFields);
    // Without a bitmap, only BitBlt and StretchBlt draw, by filling the target with the current
    // brush under the operation.
    if (dib.isEmpty()) {
        // A blit without a bitmap only fills its target.
        if (record.type == EmfType::BitBlt || record.type == EmfType::StretchBlt)
            RasterOperation::fillWithoutSource(m_painter, placed.target.normalized(), m_state.brush, placed.operation);
        return;
    }
    if ((record.type == EmfType::StretchDiBits || record.type == EmfType::SetDiBitsToDevice) && record.u32(64) != 0)
        return; // palette indices instead of colours
    // The whole bitmap is decoded, however little of it is shown.
    const std::optional<DibHeader> header = readDibHeader(dib);
    // The decode budget is charged for every pixel of the bitmap, width times the height's
    // magnitude.
    if (!header || !m_budget.decode(header->width * std::abs(header->height)))
        return;
    // Byte 43 equal to 1 marks an AlphaBlend source whose pixels carry alpha.
    const bool alphaPixels = record.type == EmfType::AlphaBlend && record.u8(43) == 1;
    QImage image = alphaPixels ? EmfBitmap::premultipliedAlpha(dib) : dibToImage(dib);
    if (image.isNull())
        return;

    QRectF source = placed.source;
    // Bottom-up bitmaps count source rows from their last row. Example: height 100, source y 10
    // and height 20 give top 70.
    if (placed.rowsFromBottom && header->height > 0)
        source.moveTop(image.height() - source.y() - source.height());
    // Cut to the bitmap before rounding: the file's coordinates may lie far outside int.
    const QRect sourceRect = source.normalized().intersected(QRectF(image.rect())).toRect();
    if (sourceRect.isEmpty())
        return;
    image = image.copy(sourceRect);

    QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
    double opacity = 1;
    switch (record.type) {
    case EmfType::AlphaBlend:
        // The constant alpha at byte 42 becomes the painter's opacity, from 0 to 1.
        opacity = record.u8(42) / 255.0;
        break;
    case EmfType::TransparentBlt: {
        // Pixels are compared with their alpha forced opaque, so only the colour decides. Matches
        // become fully transparent.
        const QRgb transparent = record.colour(40).rgb();
        image = image.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                row[x] = (row[x] | 0xFF000000) == (transparent | 0xFF000000) ? 0 : row[x];
        }
        break;
    }
    case EmfType::MaskBlt: {
        // Where the mask is set the source is copied; elsewhere the target stays.
        const QByteArray maskDib = EmfBitmap::dibAt(record, 112);
        const std::optional<DibHeader> maskHeader = readDibHeader(maskDib);
        if (maskHeader && m_budget.decode(maskHeader->width * std::abs(maskHeader->height))) {
            const QImage mask = dibToImage(maskDib);
            const QPoint maskAt(record.s32(100), record.s32(104));
            image = image.convertToFormat(QImage::Format_ARGB32);
            for (int y = 0; y < image.height(); ++y) {
                auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
                for (int x = 0; x < image.width(); ++x) {
                    const QPoint at = maskAt + QPoint(x, y);
                    if (mask.valid(at) && qGray(mask.pixel(at)) < 128)
                        row[x] = 0;
                }
            }
        }
        break;
    }
    default:
        // Three operations map to Qt's bitwise raster modes, and NotSrcCopy inverts the pixels
        // instead. Any other operation draws nothing.
        switch (placed.operation) {
        case RasterOperation::kSrcCopy:
            break;
        case RasterOperation::kSrcAnd:
            mode = QPainter::RasterOp_SourceAndDestination;
            break;
        case RasterOperation::kSrcPaint:
            mode = QPainter::RasterOp_SourceOrDestination;
            break;
        case RasterOperation::kSrcInvert:
            mode = QPainter::RasterOp_SourceXorDestination;
            break;
        case RasterOperation::kNotSrcCopy:
            image.invertPixels();
            break;
        default:
            return;
        }
        // The raster modes work on the image made opaque as RGB32.
        if (mode != QPainter::CompositionMode_SourceOver)
            image = image.convertToFormat(QImage::Format_RGB32);
        break;
    }
    // A negative target width or height mirrors the image along that axis; the rectangle itself is
    // drawn normalized.
    image = image.mirrored(placed.target.width() < 0, placed.target.height() < 0);
    m_painter.save();
    // Enlarged, each pixel stays a block, as the device's default stretch mode draws it;
    // smoothing would blend the edges of masks into the picture.
    const QRectF onTarget = m_painter.transform().mapRect(placed.target.normalized());
    // Smoothing is turned off only when the image is enlarged on either axis. A shrunk image keeps
    // the painter's current hint.
    if (onTarget.width() > image.width() || onTarget.height() > image.height())
        m_painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    m_painter.setCompositionMode(mode);
    m_painter.setOpacity(opacity);
    m_painter.drawImage(placed.target.normalized(), image);
    // restore() undoes the composition mode, the opacity and the hint, so later records draw
    // normally.
    m_painter.restore();
}
