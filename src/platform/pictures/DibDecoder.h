// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArrayView>
#include <QImage>

#include <optional>

#include "platform/pictures/Dib.h"

// The bitmaps whose pixels the program decodes itself, because Qt's BMP reader gets them wrong:
// 16-bit bitmaps and bitmaps with bit masks (BI_BITFIELDS), whose channels Qt shifts instead of
// scaling them to 0 … 255 (a 5-bit 31 becomes 248), and which it reads as grey or far off for
// masks of other widths; and bitmaps with a colour table (1, 4 and 8 bits, run-length or not),
// where Qt leaves pixels that run-length data skips, and indexes beyond a short colour table,
// to whatever lay in memory.
namespace DibDecoder {

// Whether `header` is a bitmap this decoder takes instead of Qt's reader.
bool decodesItself(const DibHeader& header);

// Decodes the bitmap `dib` (info header onward, no file header). `pixelOffset` is where its
// pixels start within `dib`; without it they follow the masks and colour table. A null image
// when the bytes are not a bitmap this decoder takes, its pixels are not all there, or the
// decoded picture would take more than `maxImageBytes`.
QImage decode(QByteArrayView dib, std::optional<qsizetype> pixelOffset, qint64 maxImageBytes);

} // namespace DibDecoder
