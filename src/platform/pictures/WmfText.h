// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <optional>

#include "platform/pictures/WmfRecord.h"

// The text records of a Windows metafile: the logical font a CreateFontIndirect record makes
// and the strings of TextOut and ExtTextOut. Strings are single bytes in the font's code page;
// they are read as Windows-1252, which the metafiles of German office programs use.

struct WmfFont {
    int height = 0;     // logical units; negative: the characters' height, positive: the cell's
    int width = 0;      // average character width in logical units; 0: the font's own
    int escapement = 0; // tenths of a degree, counter-clockwise from the x axis
    int weight = 0;     // 100 … 900; 0: normal
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    quint8 pitchAndFamily = 0;
    QString face;
};

// Text alignment flags (SetTextAlign).
namespace WmfTextAlign {
enum : quint16 {
    UpdateCurrentPosition = 0x0001,
    Right = 0x0002,
    Centre = 0x0006,
    HorizontalMask = 0x0006,
    Bottom = 0x0008,
    Baseline = 0x0018,
    VerticalMask = 0x0018,
};
} // namespace WmfTextAlign

struct WmfText {
    QPointF origin; // logical
    QString text;
    QList<int> advances;    // logical distance from each character to the next; empty: the font's
    bool opaqueBox = false; // ETO_OPAQUE: the box is filled with the background colour first
    bool clipped = false;   // ETO_CLIPPED: nothing outside the box
    QRectF box;             // logical; only with opaqueBox or clipped
};

std::optional<WmfFont> readWmfFont(const WmfRecord& record);
std::optional<WmfText> readTextOut(const WmfRecord& record);
std::optional<WmfText> readExtTextOut(const WmfRecord& record);
