// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArrayView>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>

#include "platform/pictures/WmfRecord.h"

// The fields of the three bitmap records of a Windows metafile (StretchDIB, DibStretchBlt,
// DibBitBlt): they differ in what comes before the bitmap. The two blits have a form without
// a bitmap (a plain raster operation), told apart by the record's size; it reads as nothing.
struct WmfBlit {
    quint32 rasterOperation = 0;
    QPointF source; // in the bitmap's pixels, rows counted from the bitmap's top
    QSizeF sourceSize;
    QRectF target; // logical; a negative width or height mirrors the bitmap
    QByteArrayView dib;
};

std::optional<WmfBlit> readWmfBlit(const WmfRecord& record);
