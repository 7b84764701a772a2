// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArrayView>
#include <QtEndian>

#include <cstdint>

// Record function numbers of the records the player knows.
namespace WmfFunction {
enum : quint16 {
    Eof = 0x0000,
    SaveDc = 0x001E,
    SetBkMode = 0x0102,
    SetMapMode = 0x0103,
    SetPolyFillMode = 0x0106,
    RestoreDc = 0x0127,
    SetTextAlign = 0x012E,
    SelectObject = 0x012D,
    DibCreatePatternBrush = 0x0142,
    DeleteObject = 0x01F0,
    CreatePatternBrush = 0x01F9,
    CreatePalette = 0x00F7,
    SetBkColor = 0x0201,
    SetTextColor = 0x0209,
    SetWindowOrg = 0x020B,
    SetWindowExt = 0x020C,
    OffsetWindowOrg = 0x020F,
    LineTo = 0x0213,
    MoveTo = 0x0214,
    CreatePenIndirect = 0x02FA,
    CreateFontIndirect = 0x02FB,
    CreateBrushIndirect = 0x02FC,
    Polygon = 0x0324,
    Polyline = 0x0325,
    ExcludeClipRect = 0x0415,
    IntersectClipRect = 0x0416,
    Ellipse = 0x0418,
    Rectangle = 0x041B,
    TextOut = 0x0521,
    PolyPolygon = 0x0538,
    RoundRect = 0x061C,
    PatBlt = 0x061D,
    CreateRegion = 0x06FF,
    Arc = 0x0817,
    Pie = 0x081A,
    Chord = 0x0830,
    DibBitBlt = 0x0940,
    ExtTextOut = 0x0A32,
    DibStretchBlt = 0x0B41,
    StretchDib = 0x0F43,
};
} // namespace WmfFunction

// One record of a Windows metafile: its function number and its parameter bytes (everything
// after the six-byte size and function fields). Reads past the end give 0, so a short record
// cannot read outside the file; handlers check has() before trusting a count.
struct WmfRecord {
    quint16 function = 0;
    QByteArrayView params;

    bool has(qsizetype words) const { return words >= 0 && params.size() >= words * 2; }
    qint16 s16(qsizetype word) const { return qint16(u16(word)); }
    quint16 u16(qsizetype word) const
    {
        return has(word + 1) ? qFromLittleEndian<quint16>(params.data() + word * 2) : 0;
    }
    quint32 u32(qsizetype word) const { return quint32(u16(word)) | (quint32(u16(word + 1)) << 16); }
    // The bytes from the given word on (a bitmap or a string at the end of a record).
    QByteArrayView tail(qsizetype word) const { return has(word) ? params.sliced(word * 2) : QByteArrayView(); }
};
