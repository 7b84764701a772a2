// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>

// The progress window's percentage line: the share done, cut to a whole number, with a blank
// where a sign would stand, then " % abgeschlossen" — 42 per cent reads " 42 % abgeschlossen".
inline QString percentDoneText(int value, int maximum)
{
    const int percent = maximum > 0 ? int(qint64(value) * 100 / maximum) : 0;
    return QStringLiteral(" %1 % abgeschlossen").arg(percent);
}
