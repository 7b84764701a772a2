#pragma once

#include <QByteArray>
#include <QSize>

// Metafiles that make a player or converter do much work from few bytes, written record by
// record without any library, for tests, the hostile-file benchmark and the fuzzers' seeds.
// Every function returns the whole file.
namespace HostileMetafiles {

// A placeable WMF of 4 x 3 inches (1440 units per inch) creating `count` pattern brushes from
// run-length bitmaps of `patternSize`, none of them deleted; the last one fills the drawing.
QByteArray wmfPatternBrushes(int count, QSize patternSize);

// A placeable WMF of 4 x 3 inches with `count` StretchDIB records, each copying a run-length
// bitmap of `bitmapSize` into a one-unit square, and one into the whole drawing.
QByteArray wmfStretchedBitmaps(int count, QSize bitmapSize);

// An EMF of 4 x 3 inches (384 x 288 device pixels) with `count` ellipses: `large` ones each
// half as wide and high as the drawing, otherwise each two pixels across.
QByteArray emfEllipses(int count, bool large);

// An EMF of 4 x 3 inches with `count` SaveDC records, then a rectangle filled red.
QByteArray emfSavedStates(int count);

// An EMF of 4 x 3 inches with one StretchDIBits record of a run-length bitmap whose header
// claims `claimed`, stretched over the whole drawing.
QByteArray emfStretchedBitmap(QSize claimed);

} // namespace HostileMetafiles
