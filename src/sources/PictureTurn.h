// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QImage>

#include <functional>

// The copy of a picture turned by 90° counter-clockwise: a picture W pixels wide and H high
// becomes H wide and W high, and the source pixel in column x, row y lands in column y, row
// W − 1 − x. The pixels are copied on raw scanlines; 32-bit formats are kept, any other format is
// converted to RGB32 (ARGB32 when it has an alpha channel) first.
//
// `afterRow` (may be empty) is called once after each source row with the number of rows done
// and the number of rows in all, so that the caller can show progress and let events run. An
// empty source, or one whose turned copy cannot be allocated, gives a null image.
QImage turnCounterClockwise(const QImage& source, const std::function<void(int rowsDone, int rowCount)>& afterRow);
