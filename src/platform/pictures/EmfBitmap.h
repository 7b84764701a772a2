// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>

#include "platform/pictures/EmfRecord.h"

// The bitmaps of enhanced-metafile records. A record keeps a bitmap as two parts, its header
// with colour table and its pixels, each given by an offset from the record's start and a size.
namespace EmfBitmap {

// The bitmap whose four fields (header offset and size, pixels offset and size) start at
// `fields`, joined into one device-independent bitmap; empty when a part lies outside the
// record or there is none.
QByteArray dibAt(const EmfRecord& record, qsizetype fields);

// A 32-bit bitmap without compression whose fourth byte is premultiplied alpha, as
// AlphaBlend takes it; a null image for other bitmaps or missing rows.
QImage premultipliedAlpha(QByteArrayView dib);

} // namespace EmfBitmap
