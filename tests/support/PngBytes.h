// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QSize>

// PNG files put together chunk by chunk, for what Qt's writer never writes: 16-bit pictures
// with a transparent colour, and chunks claiming more than the file holds.
namespace PngBytes {

// One chunk: length, type, data and its check sum.
QByteArray chunk(const char* type, const QByteArray& data);

// The signature and a header chunk for `size`, `bitDepth` and `colourType` (0 grey, 2 RGB,
// 6 RGBA), without the picture data.
QByteArray header(QSize size, int bitDepth, int colourType);

// A picture data chunk of `rows` of 16-bit samples (each row every sample of every pixel in
// order), compressed and filtered with "none".
QByteArray sixteenBitData(const QList<QList<quint16>>& rows);

// The end chunk.
QByteArray end();

} // namespace PngBytes
