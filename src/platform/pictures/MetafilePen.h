// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QColor>
#include <QList>
#include <QPen>

// The pen of a metafile's pen record. `style` holds the line style in its lowest four bits and
// the end cap and the join above them; width 0 is Qt's one-pixel cosmetic pen, as it is the
// device's thinnest line.
QPen metafilePen(const QColor& colour, double width, quint32 style);

// Gives a pen of a user line style its dashes and gaps, `entries` in the metafile's units as
// the style record has them, alternately a dash and a gap. The pen keeps its line style when
// there are none.
void setMetafileDashes(QPen& pen, const QList<double>& entries);
