// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArrayView>
#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QtEndian>

#include <cstring>

// Record types of the enhanced-metafile records the player knows.
namespace EmfType {
enum : quint32 {
    Header = 1,
    PolyBezier = 2,
    Polygon = 3,
    Polyline = 4,
    PolyBezierTo = 5,
    PolylineTo = 6,
    PolyPolyline = 7,
    PolyPolygon = 8,
    SetWindowExtEx = 9,
    SetWindowOrgEx = 10,
    SetViewportExtEx = 11,
    SetViewportOrgEx = 12,
    Eof = 14,
    SetPixelV = 15,
    SetMapMode = 17,
    SetBkMode = 18,
    SetPolyFillMode = 19,
    SetTextAlign = 22,
    SetTextColor = 24,
    SetBkColor = 25,
    OffsetClipRgn = 26,
    MoveToEx = 27,
    ExcludeClipRect = 29,
    IntersectClipRect = 30,
    ScaleViewportExtEx = 31,
    ScaleWindowExtEx = 32,
    SaveDc = 33,
    RestoreDc = 34,
    SetWorldTransform = 35,
    ModifyWorldTransform = 36,
    SelectObject = 37,
    CreatePen = 38,
    CreateBrushIndirect = 39,
    DeleteObject = 40,
    AngleArc = 41,
    Ellipse = 42,
    Rectangle = 43,
    RoundRect = 44,
    Arc = 45,
    Chord = 46,
    Pie = 47,
    CreatePalette = 49,
    LineTo = 54,
    ArcTo = 55,
    SetArcDirection = 57,
    BeginPath = 59,
    EndPath = 60,
    CloseFigure = 61,
    FillPath = 62,
    StrokeAndFillPath = 63,
    StrokePath = 64,
    FlattenPath = 65,
    WidenPath = 66,
    SelectClipPath = 67,
    AbortPath = 68,
    Comment = 70,
    FillRgn = 71,
    PaintRgn = 74,
    ExtSelectClipRgn = 75,
    BitBlt = 76,
    StretchBlt = 77,
    MaskBlt = 78,
    SetDiBitsToDevice = 80,
    StretchDiBits = 81,
    ExtCreateFontIndirectW = 82,
    ExtTextOutA = 83,
    ExtTextOutW = 84,
    PolyBezier16 = 85,
    Polygon16 = 86,
    Polyline16 = 87,
    PolyBezierTo16 = 88,
    PolylineTo16 = 89,
    PolyPolyline16 = 90,
    PolyPolygon16 = 91,
    CreateMonoBrush = 93,
    CreateDibPatternBrushPt = 94,
    ExtCreatePen = 95,
    AlphaBlend = 114,
    TransparentBlt = 116,
};
} // namespace EmfType

// One record of an enhanced metafile: its type and its bytes, the type and size fields
// included, so that offsets are those of the record as stored (bitmap and string offsets in
// records count from the record's start). Reads past the end give 0, so a short record cannot
// read outside the file; handlers check has() before trusting a count.
struct EmfRecord {
    quint32 type = 0;
    QByteArrayView bytes;

    bool has(qsizetype offset, qsizetype length) const
    {
        return offset >= 0 && length >= 0 && offset <= bytes.size() && length <= bytes.size() - offset;
    }
    quint32 u32(qsizetype offset) const
    {
        return has(offset, 4) ? qFromLittleEndian<quint32>(bytes.data() + offset) : 0;
    }
    qint32 s32(qsizetype offset) const { return qint32(u32(offset)); }
    qint16 s16(qsizetype offset) const { return has(offset, 2) ? qFromLittleEndian<qint16>(bytes.data() + offset) : 0; }
    quint8 u8(qsizetype offset) const { return has(offset, 1) ? quint8(bytes[offset]) : 0; }
    float f32(qsizetype offset) const
    {
        const quint32 raw = u32(offset);
        float value = 0;
        std::memcpy(&value, &raw, sizeof value);
        return value;
    }
    QPointF pointL(qsizetype offset) const { return QPointF(s32(offset), s32(offset + 4)); }
    QPointF point16(qsizetype offset) const { return QPointF(s16(offset), s16(offset + 2)); }
    // A RECTL: left, top, right, bottom.
    QRectF rectL(qsizetype offset) const { return QRectF(pointL(offset), pointL(offset + 8)); }
    // A COLORREF: red, green, blue, a zero byte.
    QColor colour(qsizetype offset) const { return QColor(u8(offset), u8(offset + 1), u8(offset + 2)); }
    // `length` bytes at `offset`, or nothing when they do not lie within the record.
    QByteArrayView slice(qsizetype offset, qsizetype length) const
    {
        return has(offset, length) ? bytes.sliced(offset, length) : QByteArrayView();
    }
};
