// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/pictures/MetafilePen.h"

#include <algorithm>

namespace {

Qt::PenStyle lineStyle(quint32 style)
{
    switch (style & 0x0F) {
    case 1:
        return Qt::DashLine;
    case 2:
    case 8: // alternate pixels
        return Qt::DotLine;
    case 3:
        return Qt::DashDotLine;
    case 4:
        return Qt::DashDotDotLine;
    case 5:
        return Qt::NoPen;
    default: // solid, inside the frame, user styles
        return Qt::SolidLine;
    }
}

Qt::PenCapStyle capStyle(quint32 style)
{
    switch (style & 0x0F00) {
    case 0x0100:
        return Qt::SquareCap;
    case 0x0200:
        return Qt::FlatCap;
    default:
        return Qt::RoundCap;
    }
}

Qt::PenJoinStyle joinStyle(quint32 style)
{
    switch (style & 0xF000) {
    case 0x1000:
        return Qt::BevelJoin;
    case 0x2000:
        return Qt::MiterJoin;
    default:
        return Qt::RoundJoin;
    }
}

} // namespace

QPen metafilePen(const QColor& colour, double width, quint32 style)
{
    return QPen(colour, width, lineStyle(style), capStyle(style), joinStyle(style));
}

void setMetafileDashes(QPen& pen, const QList<double>& entries)
{
    if (entries.isEmpty())
        return;
    // Qt counts dashes in pen widths and wants pairs: an odd list is repeated, so that its
    // entries go on alternating between dash and gap.
    const double unit = std::max(pen.widthF(), 1.0);
    QList<qreal> pattern;
    for (int round = 0; round < (entries.size() % 2 == 0 ? 1 : 2); ++round) {
        for (const double entry : entries)
            pattern.append(std::max(entry / unit, 1e-3));
    }
    pen.setDashPattern(pattern);
}
