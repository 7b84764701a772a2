// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/pictures/MetafileRasterOperation.h"

#include <QBrush>
#include <QPainter>
#include <QRectF>

void RasterOperation::fillWithoutSource(QPainter& painter, const QRectF& rect, const QBrush& brush, quint32 operation)
{
    // Only the three operations that need no source are drawn. Any other code, including the
    // source-copy ones, leaves the painter untouched.
    switch (operation) {
    case kPatCopy:
        painter.fillRect(rect, brush);
        break;
    case kBlackness:
        painter.fillRect(rect, Qt::black);
        break;
    case kWhiteness:
        painter.fillRect(rect, Qt::white);
        break;
    default:
        break;
    }
}
