// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QList>
#include <QRect>

// Where the main window goes for a place and size read from the settings file, which may come
// from another screen or be garbage: a window larger than the screen makes the program draw a
// backing store of gigabytes and stop answering.
namespace WindowPlacement {

// `wanted` on the screen it lands on (the one holding its top-left corner, else its centre,
// else the one it overlaps most), given by the screens' available areas: a side longer than the area becomes the area's,
// and the window is moved until it lies inside. A window on no screen keeps its size, so fitted,
// and is centred on `fallback` (the area of the screen it is shown on).
QRect fitOnScreen(const QRect& wanted, const QList<QRect>& available, const QRect& fallback);

} // namespace WindowPlacement
