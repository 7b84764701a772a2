// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QLineF>
#include <QRectF>

#include <vector>

// The sheet of biometric passport photos: photos of 3.5 cm × 4.5 cm in a grid of as many
// columns and rows as fit into the part of the sheet the printer reaches (5 × 6 on A4), 2 mm
// apart, the grid centred in that part. A thin cut line runs through the middle of every gap
// between neighbouring photos, across the whole grid. Places are twips from the sheet's corner.
namespace BiometricSheet {

inline constexpr double kPhotoWidthMm = 35;
inline constexpr double kPhotoHeightMm = 45;
inline constexpr double kGapMm = 2;

struct Grid {
    int columns = 0;
    int rows = 0;
    std::vector<QRectF> photos;   // row by row, left to right
    std::vector<QLineF> cutLines; // first the vertical lines, left to right, then the horizontal ones
};

// The grid inside `printable` (twips from the sheet's corner); no photos when not even one fits.
Grid grid(const QRectF& printable);

// The whole A4 portrait sheet in twips: what the window's sheet preview shows.
QRectF a4Sheet();

} // namespace BiometricSheet
