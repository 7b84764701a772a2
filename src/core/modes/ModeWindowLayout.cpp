// SPDX-License-Identifier: GPL-2.0-or-later
#include "core/modes/ModeWindowLayout.h"

#include <algorithm>

#include "core/layout/FitPictureToBox.h"

namespace ModeWindowLayout {

WindowSize enforceMinimumSize(WindowSize requested)
{
    return {std::max(requested.width, kMinimumWidth), std::max(requested.height, kMinimumHeight)};
}

ControlRow layoutControlRow(double frame3Top, double windowWidth)
{
    ControlRow row;
    row.frame3 = {150, frame3Top, kFrame3Width, kFrame3Height};
    const double besideFrame = row.frame3.right() + 150;
    // Label1 stops 250 short of the window's right edge: at the design width 9600 it starts at
    // 2715 and is 6635 wide.
    row.label1 = {besideFrame, row.frame3.top, windowWidth - 400 - row.frame3.width - 150, kLabel1Height};

    const double top = row.label1.bottom() + 150;
    // The buttons end 50 above Frame3's bottom: 615 for the label, a 150 gap, then 640 for the
    // button.
    const double height = row.frame3.height - row.label1.height - 200;
    // Two 150 gaps more come off than for Label1, so the buttons and their gaps span exactly
    // Label1's width: (9600 − 400 − 2415 − 450) ÷ 3 ≈ 2111.7.
    const double width = (windowWidth - 400 - row.frame3.width - 450) / 3;
    row.cmdEinrichten = {besideFrame, top, width, height};
    row.cmdStart = {row.cmdEinrichten.right() + 150, top, width, height};
    row.cmdAbbruch = {row.cmdStart.right() + 150, top, width, height};
    return row;
}

TwipsRect fitProportion(const TwipsRect& area, double width, double height)
{
    // The box is limited by width when filling the height would make it too wide. Example: 35 : 45
    // in a 4000 × 3000 area is 2333 wide at full height, so it fills the height and sits 833 from
    // the left.
    if (area.height / height * width > area.width) {
        const double h = area.width / width * height;
        return {0, (area.height - h) / 2, area.width, h};
    }
    const double w = area.height / height * width;
    return {(area.width - w) / 2, 0, w, area.height};
}

TwipsRect placePicture(const QSizeF& pictureHimetric, const QSizeF& box, bool keepAspect)
{
    if (!keepAspect)
        return {0, 0, box.width(), box.height()};
    const QRectF fitted = FitPictureToBox(pictureHimetric, box);
    return {fitted.x(), fitted.y(), fitted.width(), fitted.height()};
}

} // namespace ModeWindowLayout
