// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QFont>

#include "platform/pictures/WmfText.h"

class QPaintDevice;

// The Qt font for a metafile's logical font whose logical units are `scale` device pixels
// high on `device`; at most `tallest` pixels high. A positive height is the character cell's
// (ascent and descent), a negative one the characters' own, which is the size Qt sets.
//
// The face is looked up as named, so that fontconfig's substitutes apply: a machine without
// Arial, Times New Roman or Courier New draws them in a face of the same widths (Liberation
// or the URW fonts). The font's family class only chooses among the faces of that kind when
// fontconfig knows no substitute.
QFont metafileFont(const WmfFont& logical, double scale, double tallest, const QPaintDevice* device);
