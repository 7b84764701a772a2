// SPDX-License-Identifier: GPL-2.0-or-later
#include "core/print/PrintableArea.h"

namespace PrintableArea {

QRectF onSheet(const QSizeF& sheet, const QMarginsF& uprightMargins, bool landscape)
{
    const QMarginsF& m = uprightMargins;
    // Turned: the upright bottom is now on the left, its left on top, and so on round.
    const QMarginsF margins = landscape ? QMarginsF(m.bottom(), m.left(), m.top(), m.right()) : m;
    return QRectF(QPointF(0, 0), sheet).marginsRemoved(margins);
}

} // namespace PrintableArea
