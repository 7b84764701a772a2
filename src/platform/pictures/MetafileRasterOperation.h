// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QtGlobal>

class QBrush;
class QPainter;
class QRectF;

// The raster operations of bitmap and pattern records that the players draw.
namespace RasterOperation {
constexpr quint32 kSrcCopy = 0x00CC0020;
constexpr quint32 kSrcPaint = 0x00EE0086;
constexpr quint32 kSrcAnd = 0x008800C6;
constexpr quint32 kSrcInvert = 0x00660046;
constexpr quint32 kNotSrcCopy = 0x00330008;
constexpr quint32 kPatCopy = 0x00F00021;
constexpr quint32 kBlackness = 0x00000042;
constexpr quint32 kWhiteness = 0x00FF0062;

// Fills `rect` as an operation without a source does: with `brush`, black or white; other
// operations draw nothing.
void fillWithoutSource(QPainter& painter, const QRectF& rect, const QBrush& brush, quint32 operation);
} // namespace RasterOperation
