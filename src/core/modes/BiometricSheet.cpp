// SPDX-License-Identifier: GPL-2.0-or-later
#include "core/modes/BiometricSheet.h"

#include <cmath>

#include "core/modes/PassportLayout.h"
#include "core/units/Units.h"

namespace BiometricSheet {

namespace {

// How many photos of `photo` twips fit into `room` with a gap of `gap` between neighbours. A
// hair of tolerance, so that a room measured to exactly the photos is not one short.
int fitting(double room, double photo, double gap)
{
    if (!(room >= photo))
        return 0;
    return int(std::floor((room + gap) / (photo + gap) + 1e-9));
}

} // namespace

Grid grid(const QRectF& printable)
{
    const double width = Units::millimetresToTwips(kPhotoWidthMm);
    const double height = Units::millimetresToTwips(kPhotoHeightMm);
    const double gap = Units::millimetresToTwips(kGapMm);
    Grid g;
    g.columns = fitting(printable.width(), width, gap);
    g.rows = fitting(printable.height(), height, gap);
    if (g.columns == 0 || g.rows == 0)
        return Grid{};

    const double gridWidth = g.columns * width + (g.columns - 1) * gap;
    const double gridHeight = g.rows * height + (g.rows - 1) * gap;
    const double left = printable.left() + (printable.width() - gridWidth) / 2;
    const double top = printable.top() + (printable.height() - gridHeight) / 2;
    for (int row = 0; row < g.rows; ++row) {
        for (int column = 0; column < g.columns; ++column)
            g.photos.emplace_back(left + column * (width + gap), top + row * (height + gap), width, height);
    }
    for (int column = 1; column < g.columns; ++column) {
        const double x = left + column * (width + gap) - gap / 2;
        g.cutLines.emplace_back(x, top, x, top + gridHeight);
    }
    for (int row = 1; row < g.rows; ++row) {
        const double y = top + row * (height + gap) - gap / 2;
        g.cutLines.emplace_back(left, y, left + gridWidth, y);
    }
    return g;
}

QRectF a4Sheet()
{
    return {0, 0, Units::centimetresToTwips(PassportLayout::kSheetWidthCm),
            Units::centimetresToTwips(PassportLayout::kSheetHeightCm)};
}

} // namespace BiometricSheet
