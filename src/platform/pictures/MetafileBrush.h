// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QBrush>
#include <QByteArrayView>
#include <QColor>
#include <QImage>

class WmfBudget;

// The brush of a logical brush record: style, colour and hatch. Pattern brushes come by
// records of their own.
QBrush metafileBrush(quint32 style, const QColor& colour, quint32 hatch);

// The pattern bitmap of a pattern brush record, decoded. A pattern is kept while its brush
// lives, so both count against `budget`: its pixels against what may be decoded, its memory,
// four bytes a pixel as drawn, against what patterns may keep; the room is taken before the
// work of decoding. A null image when the budget refuses or the bitmap cannot be read; its
// room is then given back.
QImage decodePattern(WmfBudget& budget, QByteArrayView dib);

// Gives the room a deleted brush's pattern took back to `budget`; other brushes took none.
void releasePattern(WmfBudget& budget, const QBrush& brush);
