// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QSize>

#include <initializer_list>

// Enhanced metafiles written record by record, for tests of the EMF player: every record is
// its type, its size and its fields as 32-bit little-endian numbers, then any further bytes.
namespace EmfBytes {

QByteArray record(quint32 type, std::initializer_list<qint64> fields, const QByteArray& tail = {});
QByteArray floats(std::initializer_list<float> values);
QByteArray int16s(std::initializer_list<int> values);

// A file of the header, the records and an end record. The reference device is 1000 x 1000
// pixels on 100 x 100 mm (ten pixels a millimetre); `frame` is in 0.01 mm, `bounds` in
// device pixels.
QByteArray file(const QRect& frame, const QRect& bounds, const QList<QByteArray>& records, int objects = 16);

// A bottom-up 24-bit bitmap (info header and pixels) of `size`, every pixel `colour`
// (0xRRGGBB) except the top-left one, which is `corner`.
QByteArray dib24(QSize size, quint32 colour, quint32 corner);
// A bottom-up 32-bit bitmap of `size`, every pixel the premultiplied `argb`.
QByteArray dib32(QSize size, quint32 argb);

// A bitmap record (StretchDIBits) drawing `dib` over `target` in logical units, with the
// raster operation `rop`.
QByteArray stretchDiBits(const QRect& target, QSize dibSize, const QByteArray& dib, quint32 rop = 0x00CC0020);
// AlphaBlend of the whole `dib` over `target`, with per-pixel alpha and the constant alpha.
QByteArray alphaBlend(const QRect& target, QSize dibSize, const QByteArray& dib, int constantAlpha);

} // namespace EmfBytes
