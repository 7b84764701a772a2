// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QSize>

// Metafiles that make a player do much work from few bytes, written record by
// record without any library, for tests, the hostile-file benchmark and the fuzzers' seeds.
// Every drawing is 12.5 x 9.375 inches (1440 units per inch, 1200 x 900 pixels at 96 dpi, the
// largest a picture is prepared at). Every function returns the whole file.
namespace HostileMetafiles {

// A placeable WMF creating `count` pattern brushes from
// run-length bitmaps of `patternSize`, none of them deleted; the last one fills the drawing.
QByteArray wmfPatternBrushes(int count, QSize patternSize);

// A placeable WMF with `count` StretchDIB records, each copying a run-length
// bitmap of `bitmapSize` into a one-unit square, and one into the whole drawing.
QByteArray wmfStretchedBitmaps(int count, QSize bitmapSize);

// A placeable WMF with a font 300 units high and `count` TextOut records of
// "Größe 10×15 Kaleoform" down and across the drawing.
QByteArray wmfTextLines(int count);

// An EMF with `count` ellipses: `large` ones each
// half as wide and high as the drawing, otherwise each two pixels across.
QByteArray emfEllipses(int count, bool large);

// An EMF with `count` SaveDC records, then a rectangle filled red.
QByteArray emfSavedStates(int count);

// An EMF with one StretchDIBits record of a run-length bitmap whose header
// claims `claimed`, stretched over the whole drawing.
QByteArray emfStretchedBitmap(QSize claimed);

} // namespace HostileMetafiles
