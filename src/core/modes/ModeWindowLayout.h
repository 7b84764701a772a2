// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QSizeF>

#include "core/units/TwipsRect.h"

// The parts the whole-page and the passport window lay out alike, in twips: the smallest
// window size and the row under the previews with the frame "Funktionen", the note Label1
// and the three buttons "Einrichten", "Druck starten" and "Abbrechen".
namespace ModeWindowLayout {

inline constexpr double kMinimumWidth = 6000;
inline constexpr double kMinimumHeight = 5000;
inline constexpr double kDesignWidth = 9600;
inline constexpr double kDesignHeight = 7200;

// Frame3 and Label1 keep their design size; only their places follow the window.
inline constexpr double kFrame3Width = 2415;
inline constexpr double kFrame3Height = 1455;
inline constexpr double kLabel1Height = 615;

struct WindowSize {
    double width = 0;
    double height = 0;
    bool operator==(const WindowSize&) const = default;
};

// The size a window of `requested` size gets: at least 6000 × 5000.
WindowSize enforceMinimumSize(WindowSize requested);

struct ControlRow {
    TwipsRect frame3;
    TwipsRect label1;
    TwipsRect cmdEinrichten;
    TwipsRect cmdStart;
    TwipsRect cmdAbbruch;
};

// Frame3 at its left edge 150 and the given top; Label1 beside it to the window's right
// margin; the three buttons of equal width in one row under Label1.
ControlRow layoutControlRow(double frame3Top, double windowWidth);

// The largest box of proportion `width` : `height` that fits in `area`, centred there;
// relative to the area's top-left corner.
TwipsRect fitProportion(const TwipsRect& area, double width, double height);

// A picture shown in `box`: with `keepAspect` fitted and centred (FitPictureToBox), otherwise
// stretched over the whole box. Relative to the box's top-left corner.
TwipsRect placePicture(const QSizeF& pictureHimetric, const QSizeF& box, bool keepAspect);

} // namespace ModeWindowLayout
