// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/pictures/WmfPlayer.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/pictures/Dib.h"
#include "platform/pictures/MetafileArc.h"
#include "platform/pictures/MetafileBrush.h"
#include "platform/pictures/MetafilePen.h"
#include "platform/pictures/MetafileRasterOperation.h"
#include "platform/pictures/MetafileTextDrawer.h"
#include "platform/pictures/WmfBlit.h"

namespace {

constexpr int kMaxClipChanges = 256; // each exclusion makes the clip path more complex
// Once the object table holds this many slots and none is free, addObject drops any further
// object.
constexpr std::size_t kMaxObjects = 0xFFFF;
// Outlines of more points than this, with a pen wider than a thin one, are stroked in pieces
// of kPiecePoints points.
constexpr qsizetype kMostPointsInOneStroke = 64;
constexpr qsizetype kPiecePoints = 32;

// A COLORREF over two words: red and green in the first, blue in the second.
QColor colourAt(const WmfRecord& record, qsizetype word)
{
    const quint16 redGreen = record.u16(word);
    const quint16 blue = record.u16(word + 1);
    // The low byte of the first word is red and its high byte green; only the low byte of the
    // second word is used. For example, 0x3412 and 0x0056 give red 0x12, green 0x34 and blue 0x56.
    return QColor(redGreen & 0xFF, redGreen >> 8, blue & 0xFF);
}

QPointF pointAt(const WmfRecord& record, qsizetype word) // x then y
{
    return QPointF(record.s16(word), record.s16(word + 1));
}

QPointF reversedPointAt(const WmfRecord& record, qsizetype word) // y then x
{
    return QPointF(record.s16(word + 1), record.s16(word));
}

// Rectangles are stored bottom, right, top, left.
QRectF rectAt(const WmfRecord& record, qsizetype word)
{
    const QPointF bottomRight = reversedPointAt(record, word);
    const QPointF topLeft = reversedPointAt(record, word + 2);
    return QRectF(topLeft, bottomRight).normalized();
}

QPolygonF pointsAt(const WmfRecord& record, qsizetype word, int count)
{
    QPolygonF points;
    points.reserve(count);
    for (int i = 0; i < count; ++i)
        points.append(pointAt(record, word + 2 * i));
    return points;
}

QPen penFrom(const WmfRecord& record)
{
    // A pen record holds the style in word 0 and the width in word 1, with its magnitude taken;
    // word 2 is skipped and the colour fills words 3–4. play checks has(5) before calling this.
    return metafilePen(colourAt(record, 3), std::abs(int(record.s16(1))), record.u16(0));
}

QBrush brushFrom(const WmfRecord& record)
{
    // A brush record holds the style in word 0, the colour in words 1–2 and the hatch in word 3;
    // play checks has(4) before calling this.
    return metafileBrush(record.u16(0), colourAt(record, 1), record.u16(3));
}

} // namespace

WmfPlayer::WmfPlayer(QPainter& painter, const QRectF& window, const QSizeF& viewport, quint16 objectCount)
    : m_painter(painter)
    , m_viewport(viewport)
    , m_budget(painter, viewport)
{
    // Drawing starts with a black pen of width 0, which QPainter strokes as one device pixel, and
    // a white brush.
    m_state.window = window;
    m_state.pen = QPen(Qt::black, 0);
    m_state.brush = QBrush(Qt::white);
    m_objects.resize(objectCount);
    // Every slot starts free, and addObject takes the first one from m_freeSlots, so the first
    // objects created fill slots 0, 1, 2 in order.
    for (std::size_t slot = 0; slot < objectCount; ++slot)
        m_freeSlots.insert(m_freeSlots.end(), slot);
    m_painter.setPen(m_state.pen);
    m_painter.setBrush(m_state.brush);
    // applyWindow sets the transform and then sets the pen again through applyPen, whose width
    // limit depends on that transform.
    applyWindow();
}

// Records not listed here draw nothing. Every creation record takes a slot, even an unreadable one
// taking a Placeholder, so the slots keep the file's object numbering.
void WmfPlayer::play(const WmfRecord& record)
{
    switch (record.function) {
    case WmfFunction::SetWindowOrg:
        if (record.has(2)) {
            m_state.window.moveTopLeft(reversedPointAt(record, 0));
            applyWindow();
        }
        break;
    case WmfFunction::SetWindowExt:
        if (record.has(2)) {
            // The extent is stored height first, then width.
            m_state.window.setSize(QSizeF(record.s16(1), record.s16(0)));
            applyWindow();
        }
        break;
    case WmfFunction::OffsetWindowOrg:
        if (record.has(2)) {
            // The offset is stored y first, then x, and moves the window's origin by that amount.
            m_state.window.translate(reversedPointAt(record, 0));
            applyWindow();
        }
        break;
    case WmfFunction::SetPolyFillMode:
        // Mode 2 gives the winding rule; any other value gives odd-even.
        m_state.fillRule = record.u16(0) == 2 ? Qt::WindingFill : Qt::OddEvenFill;
        break;
    case WmfFunction::CreatePenIndirect:
        addObject(record.has(5) ? Object(penFrom(record)) : Object(Placeholder()));
        break;
    case WmfFunction::CreateBrushIndirect:
        addObject(record.has(4) ? Object(brushFrom(record)) : Object(Placeholder()));
        break;
    case WmfFunction::DibCreatePatternBrush:
        addPatternBrush(record);
        break;
    case WmfFunction::CreateFontIndirect: {
        const std::optional<WmfFont> font = readWmfFont(record);
        addObject(font ? Object(*font) : Object(Placeholder()));
        break;
    }
    case WmfFunction::CreatePatternBrush:
    case WmfFunction::CreatePalette:
    case WmfFunction::CreateRegion:
        addObject(Placeholder());
        break;
    case WmfFunction::SetTextColor:
        m_state.textColour = colourAt(record, 0);
        break;
    case WmfFunction::SetBkColor:
        m_state.backgroundColour = colourAt(record, 0);
        break;
    case WmfFunction::SetBkMode:
        m_state.opaqueBackground = record.u16(0) == 2;
        break;
    case WmfFunction::SetTextAlign:
        m_state.textAlign = record.u16(0);
        break;
    case WmfFunction::TextOut:
        if (const std::optional<WmfText> text = readTextOut(record))
            drawText(*text);
        break;
    case WmfFunction::ExtTextOut:
        if (const std::optional<WmfText> text = readExtTextOut(record))
            drawText(*text);
        break;
    case WmfFunction::SelectObject:
        selectObject(record.u16(0));
        break;
    case WmfFunction::DeleteObject:
        deleteObject(record.u16(0));
        break;
    case WmfFunction::SaveDc:
        m_saved.save(m_state);
        break;
    case WmfFunction::RestoreDc:
        // The signed word goes to m_saved as it is, and m_saved picks which saved state replaces
        // m_state.
        m_saved.restore(record.s16(0), m_state);
        break;
    case WmfFunction::MoveTo:
        if (record.has(2))
            m_state.position = reversedPointAt(record, 0);
        break;
    case WmfFunction::LineTo:
        if (record.has(2)) {
            const QPointF to = reversedPointAt(record, 0);
            if (afford(m_budget.outlinedArea(QRectF(m_state.position, to).normalized())))
                m_painter.drawLine(m_state.position, to);
            // The position moves even when the budget refuses the line, so later lines start where
            // the file says.
            m_state.position = to;
        }
        break;
    case WmfFunction::Rectangle:
        drawRectangle(record);
        break;
    case WmfFunction::RoundRect:
        drawRoundRect(record);
        break;
    case WmfFunction::Ellipse:
        drawEllipse(record);
        break;
    case WmfFunction::Arc:
    case WmfFunction::Pie:
    case WmfFunction::Chord:
        drawArc(record);
        break;
    case WmfFunction::Polygon:
        drawPolygon(record, true);
        break;
    case WmfFunction::Polyline:
        drawPolygon(record, false);
        break;
    case WmfFunction::PolyPolygon:
        drawPolyPolygon(record);
        break;
    case WmfFunction::IntersectClipRect:
        clipRectangle(record, false);
        break;
    case WmfFunction::ExcludeClipRect:
        clipRectangle(record, true);
        break;
    case WmfFunction::PatBlt:
        patternFill(record);
        break;
    case WmfFunction::StretchDib:
    case WmfFunction::DibStretchBlt:
    case WmfFunction::DibBitBlt:
        drawBitmap(record);
        break;
    default:
        break;
    }
}

// The window is stretched over the whole viewport. A window at (100, 50) sized 200 × 100 on an 800
// × 400 image scales by 4 and maps (100, 50) to (0, 0). Negative extents flip the axes, and a zero
// extent keeps the previous transform.
void WmfPlayer::applyWindow()
{
    const QRectF& window = m_state.window;
    if (window.width() == 0 || window.height() == 0)
        return;
    QTransform transform;
    transform.scale(m_viewport.width() / window.width(), m_viewport.height() / window.height());
    transform.translate(-window.x(), -window.y());
    m_painter.setTransform(transform);
    applyPen();
}

// A pen twice the target's diagonal wide covers all of the target from any line that touches
// it; a wider one would only cost more.
void WmfPlayer::applyPen()
{
    QPen pen = m_state.pen;
    const QTransform& transform = m_painter.transform();
    // The larger axis scale is used so the limit holds along both axes. For example, a 300 × 400
    // viewport has a diagonal of 500, so the widest pen is 1000 pixels; at scale 2 a pen wider
    // than 500 logical units is cut to 500.
    const double scale = std::max(std::abs(transform.m11()), std::abs(transform.m22()));
    const double widest = 2 * std::hypot(m_viewport.width(), m_viewport.height());
    if (pen.widthF() * scale > widest)
        pen.setWidthF(widest / scale);
    m_painter.setPen(pen);
}

bool WmfPlayer::afford(double work)
{
    // Once spend has refused, every later call refuses too, so m_recordsDrawn counts only records
    // the budget paid for.
    if (!m_budget.spend(work))
        return false;
    ++m_recordsDrawn;
    return true;
}

void WmfPlayer::addObject(Object object)
{
    // The lowest freed slot is filled before the table grows. Past kMaxObjects the object is
    // dropped, and a later select of its number finds some other slot or none.
    if (!m_freeSlots.empty()) {
        m_objects[*m_freeSlots.begin()] = std::move(object);
        m_freeSlots.erase(m_freeSlots.begin());
    } else if (m_objects.size() < kMaxObjects) {
        m_objects.push_back(std::move(object));
    }
}

void WmfPlayer::addPatternBrush(const WmfRecord& record)
{
    // The bitmap starts after the record's first two words. A pattern that does not decode still
    // takes a slot as a placeholder.
    const QImage pattern = decodePattern(m_budget, record.tail(2));
    if (pattern.isNull())
        addObject(Placeholder());
    else
        addObject(QBrush(pattern.convertToFormat(QImage::Format_RGB32)));
}

void WmfPlayer::selectObject(quint16 index)
{
    // An index past the table is ignored. Placeholders and freed slots match none of the branches
    // below, so the current pen, brush and font stay.
    if (index >= m_objects.size())
        return;
    if (const QPen* pen = std::get_if<QPen>(&m_objects[index])) {
        m_state.pen = *pen;
        applyPen();
    } else if (const QBrush* brush = std::get_if<QBrush>(&m_objects[index])) {
        m_state.brush = *brush;
        m_painter.setBrush(*brush);
    } else if (const WmfFont* font = std::get_if<WmfFont>(&m_objects[index])) {
        m_state.font = *font;
        // Each font selection gets a new number, even when it reselects the same font, and
        // drawText passes that number on in the text style.
        m_state.fontSelection = ++m_fontSelections;
    }
}

void WmfPlayer::deleteObject(quint16 index)
{
    // Deleting a freed slot or one past the table does nothing. For a brush, releasePattern is
    // given the budget and the brush before the slot is emptied and marked free for the next
    // object.
    if (index >= m_objects.size() || std::holds_alternative<std::monostate>(m_objects[index]))
        return;
    if (const QBrush* brush = std::get_if<QBrush>(&m_objects[index]))
        releasePattern(m_budget, *brush);
    m_objects[index] = std::monostate();
    m_freeSlots.insert(index);
}

void WmfPlayer::drawRectangle(const WmfRecord& record)
{
    if (record.has(4) && afford(m_budget.outlinedArea(rectAt(record, 0))))
        m_painter.drawRect(rectAt(record, 0));
}

void WmfPlayer::drawRoundRect(const WmfRecord& record)
{
    if (!record.has(6) || !afford(m_budget.curvedArea(rectAt(record, 2))))
        return;
    // Words 0–1 give the corner ellipse's height and width; they are halved because
    // drawRoundedRect takes radii. A 20 × 10 corner gives radii 10 and 5.
    const QSizeF corner(std::abs(record.s16(1)) / 2.0, std::abs(record.s16(0)) / 2.0);
    m_painter.drawRoundedRect(rectAt(record, 2), corner.width(), corner.height(), Qt::AbsoluteSize);
}

void WmfPlayer::drawEllipse(const WmfRecord& record)
{
    if (record.has(4) && afford(m_budget.curvedArea(rectAt(record, 0))))
        m_painter.drawEllipse(rectAt(record, 0));
}

// Arc, pie and chord: the ends are given as points on rays from the centre; GDI draws
// counter-clockwise from the start ray to the end ray.
void WmfPlayer::drawArc(const WmfRecord& record)
{
    if (!record.has(8))
        return;
    const QRectF box = rectAt(record, 4);
    // An empty box is skipped before the budget is asked, so it costs nothing.
    if (box.isEmpty() || !afford(m_budget.curvedArea(box)))
        return;
    // Words 2–3 hold the start ray point and words 0–1 the end ray point, both y first. A pie
    // begins at the centre, so closing the path adds both radii; a chord closes straight across
    // the arc.
    const MetafileArc arc = arcBetweenRays(box, reversedPointAt(record, 2), reversedPointAt(record, 0), false);
    QPainterPath path;
    if (record.function == WmfFunction::Pie)
        path.moveTo(box.center());
    else
        path.arcMoveTo(box, arc.start);
    path.arcTo(box, arc.start, arc.sweep);
    if (record.function == WmfFunction::Arc) {
        // An arc is only stroked; it is never filled, whatever brush is selected.
        m_painter.strokePath(path, m_painter.pen());
        return;
    }
    path.closeSubpath();
    m_painter.drawPath(path);
}

void WmfPlayer::drawPolygon(const WmfRecord& record, bool closed)
{
    const int count = record.u16(0);
    // An empty or short record is skipped. The cost adds the outlined box, each edge, the stroke
    // and, for a polygon, the fill.
    if (count == 0 || !record.has(1 + 2 * qsizetype(count)))
        return;
    const QPolygonF points = pointsAt(record, 1, count);
    if (!afford(m_budget.outlinedArea(points.boundingRect()) + m_budget.edgesArea(points, closed)
                + m_budget.strokeWork(points, closed) + (closed ? m_budget.fillWork({points}) : 0)))
        return;
    // Short outlines and thin or absent pens are drawn in one call. Otherwise the shape is filled
    // without a pen and its outline is stroked in pieces.
    if (!strokesInPieces(points.size())) {
        if (closed)
            m_painter.drawPolygon(points, m_state.fillRule);
        else
            m_painter.drawPolyline(points);
        return;
    }
    if (closed)
        fillOnly([&] { m_painter.drawPolygon(points, m_state.fillRule); });
    strokeInPieces(points, closed);
}

void WmfPlayer::drawPolyPolygon(const WmfRecord& record)
{
    const int polygons = record.u16(0);
    // The count words are checked before they are read, and then every point is checked before any
    // is read.
    if (!record.has(1 + qsizetype(polygons)))
        return;
    qsizetype total = 0;
    for (int i = 0; i < polygons; ++i)
        total += record.u16(1 + i);
    qsizetype word = 1 + polygons;
    if (!record.has(word + 2 * total))
        return;

    QPainterPath path;
    path.setFillRule(m_state.fillRule);
    QList<QPolygonF> parts;
    double edges = 0;
    // All polygons become closed subpaths of one path, so the fill rule works across them, for
    // example to cut holes. Each part pays for its own edges and stroke.
    for (int i = 0; i < polygons; ++i) {
        const int count = record.u16(1 + i);
        parts.append(pointsAt(record, word, count));
        path.addPolygon(parts.back());
        path.closeSubpath();
        edges += m_budget.edgesArea(parts.back(), true) + m_budget.strokeWork(parts.back(), true);
        word += 2 * qsizetype(count);
    }
    if (!afford(m_budget.outlinedArea(path.boundingRect()) + edges + m_budget.fillWork(parts)))
        return;
    // Whether to stroke in pieces depends on the total points of all polygons, although each part
    // is then stroked on its own.
    if (!strokesInPieces(total)) {
        m_painter.drawPath(path);
        return;
    }
    fillOnly([&] { m_painter.drawPath(path); });
    for (const QPolygonF& part : parts)
        strokeInPieces(part, true);
}

// A wide pen strokes a line as one outline around all of it, and filling that outline takes
// time growing with the square of its edges crossing each row: a zigzag of 8000 points across
// the target with a pen three pixels wide takes over a minute. Stroked in short pieces, the
// time only grows with the number of points.
bool WmfPlayer::strokesInPieces(qsizetype points) const
{
    const QPen& pen = m_painter.pen();
    // With a pen 2 device pixels wide, 65 points are stroked in pieces and 64 are not.
    if (points <= kMostPointsInOneStroke || pen.style() == Qt::NoPen)
        return false;
    return m_budget.devicePenWidth() > WmfBudget::kThinPen;
}

void WmfPlayer::fillOnly(const std::function<void()>& draw)
{
    m_painter.save();
    m_painter.setPen(Qt::NoPen);
    draw();
    m_painter.restore();
}

// Neighbouring pieces share a segment, so every join is drawn whole by one of them and the
// shared segment hides the flat ends between them; a closed outline runs on over its first
// segment to draw the join at its first point. The line's own caps go on its two ends, and
// dashes carry on from one piece to the next.
void WmfPlayer::strokeInPieces(QPolygonF points, bool closed)
{
    // Appending the first two points makes the last piece end on the segment from the first point
    // to the second, so the join at the first point is drawn.
    if (closed && points.size() > 1)
        points << points[0] << points[1];
    const QPen pen = m_painter.pen();
    const bool solid = pen.style() == Qt::SolidLine;
    QPen piecePen = pen;
    // Only solid pens get flat caps inside the pieces; dashed pens keep their own caps.
    if (solid)
        piecePen.setCapStyle(Qt::FlatCap);
    m_painter.save();
    qsizetype start = 0;
    // Each piece holds up to kPiecePoints points, and the next piece starts two points before the
    // end, sharing one segment. With 70 points, the pieces cover points 0–31, 30–61 and 60–69. The
    // dash offset moves on by the length from one piece's start to the next piece's start, counted
    // in pen widths.
    for (;;) {
        const qsizetype end = std::min(start + kPiecePoints, points.size());
        m_painter.setPen(piecePen);
        m_painter.drawPolyline(points.constData() + start, int(end - start));
        if (end == points.size())
            break;
        const qsizetype next = end - 2;
        for (qsizetype i = start; i < next; ++i)
            piecePen.setDashOffset(piecePen.dashOffset() + QLineF(points[i], points[i + 1]).length() / pen.widthF());
        start = next;
    }
    // The pieces had flat caps, so an open solid line gets its real caps drawn here. The nearest
    // point that differs from each end gives that cap its direction.
    if (!closed && solid && pen.capStyle() != Qt::FlatCap) {
        const auto differs = [](const QPointF& end) { return [end](const QPointF& p) { return p != end; }; };
        const auto first = std::find_if(points.cbegin(), points.cend(), differs(points.front()));
        const auto last = std::find_if(points.crbegin(), points.crend(), differs(points.back()));
        drawCap(pen, points.front(), first == points.cend() ? points.front() : *first);
        drawCap(pen, points.back(), last == points.crend() ? points.back() : *last);
    }
    m_painter.restore();
}

// The cap `pen` puts on the end `end` of a line whose next point along is `along`.
void WmfPlayer::drawCap(const QPen& pen, const QPointF& end, const QPointF& along)
{
    const double radius = pen.widthF() / 2;
    // A round cap is a disk of half the pen's width, filled with the pen's brush.
    if (pen.capStyle() == Qt::RoundCap) {
        m_painter.setPen(Qt::NoPen);
        m_painter.setBrush(pen.brush());
        m_painter.drawEllipse(end, radius, radius);
        return;
    }
    if (along == end)
        return; // a line of one point has no direction to put a square cap on
    QLineF outwards(end, along);
    // Adding 180 degrees turns the segment away from `along`. Drawn with a flat cap and the pen's
    // width, it forms the square cap: a 6-pixel pen extends the line by 3 pixels.
    outwards.setAngle(outwards.angle() + 180);
    outwards.setLength(radius);
    QPen flat = pen;
    flat.setCapStyle(Qt::FlatCap);
    m_painter.setPen(flat);
    m_painter.drawLine(outwards);
}

void WmfPlayer::clipRectangle(const WmfRecord& record, bool exclude)
{
    // After kMaxClipChanges clip records, every later one is ignored.
    if (!record.has(4) || m_clipChanges >= kMaxClipChanges)
        return;
    ++m_clipChanges;
    const QRectF rect = rectAt(record, 0);
    if (!exclude) {
        m_painter.setClipRect(rect, Qt::IntersectClip);
        return;
    }
    QPainterPath area;
    if (m_painter.hasClipping())
        area = m_painter.clipPath();
    else
        area.addRect(m_painter.transform().inverted().mapRect(QRectF(QPointF(), m_viewport)));
    QPainterPath hole;
    hole.addRect(rect);
    m_painter.setClipPath(area.subtracted(hole));
}

void WmfPlayer::patternFill(const WmfRecord& record)
{
    if (!record.has(6))
        return;
    // The layout is the one the bounds use: the raster operation in words 0–1, then height, width
    // and the corner's y and x.
    const QRectF rect = QRectF(reversedPointAt(record, 4), QSizeF(record.s16(3), record.s16(2))).normalized();
    if (!afford(m_budget.deviceArea(rect)))
        return;
    RasterOperation::fillWithoutSource(m_painter, rect, m_state.brush, record.u32(0));
}

void WmfPlayer::drawBitmap(const WmfRecord& record)
{
    const std::optional<WmfBlit> blit = readWmfBlit(record);
    if (!blit)
        return;
    const QSizeF& sourceSize = blit->sourceSize;
    const QPointF& source = blit->source;
    const QRectF& target = blit->target;
    // Only plain source copies are drawn. An empty source or a zero-sized target is skipped before
    // the budget is asked.
    if (blit->rasterOperation != RasterOperation::kSrcCopy || sourceSize.isEmpty() || target.width() == 0
        || target.height() == 0 || !afford(m_budget.deviceArea(target.normalized())))
        return;
    // The whole bitmap is decoded, however little of it is shown.
    const QByteArrayView dib = blit->dib;
    const std::optional<DibHeader> header = readDibHeader(dib);
    // The charge is width × |height| pixels, paid before decoding; for example, a 1000 × −500
    // top-down bitmap costs 500000. If that does not fit, the bitmap is not drawn.
    if (!header || !m_budget.decode(header->width * std::abs(header->height)))
        return;
    const QImage image = dibToImage(dib);
    if (image.isNull())
        return;

    // Source rows of a bottom-up bitmap count from its last row.
    const bool bottomUp = header->height > 0;
    // A bitmap 100 rows high with source y 10 and source height 20, stored bottom-up, starts at
    // row 70 of the decoded image.
    const double sourceTop = bottomUp ? image.height() - source.y() - sourceSize.height() : source.y();
    // The source rectangle is clipped to the image; when nothing of it is inside, nothing is
    // drawn.
    const QRect sourceRect = QRectF(QPointF(source.x(), sourceTop), sourceSize).toRect().intersected(image.rect());
    if (sourceRect.isEmpty())
        return;
    QImage part = image.copy(sourceRect);
    // A negative target width or height mirrors the part along that axis.
    part = part.mirrored(target.width() < 0, target.height() < 0);
    m_painter.drawImage(target.normalized(), part);
}

void WmfPlayer::drawText(const WmfText& text)
{
    const MetafileTextStyle style{m_state.font,       m_state.fontSelection,    m_state.textAlign,
                                  m_state.textColour, m_state.backgroundColour, m_state.opaqueBackground};
    // The text drawer pays each piece of work through afford and returns a point only when the
    // text moves the current position.
    const std::optional<QPointF> moved = m_text.draw(m_painter, m_budget, m_viewport, style, m_state.position, text,
                                                     [this](double work) { return afford(work); });
    if (moved)
        m_state.position = *moved;
}
