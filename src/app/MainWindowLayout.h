// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "core/units/TwipsRect.h"

// The main window's layout arithmetic, in twips. The window's size decides the two frames;
// the frame "Bilddaten" decides the places of its controls; the frame "Vorschau" decides
// the page preview, which keeps the proportion of an A4 page.
namespace MainWindowLayout {

inline constexpr double kMinimumWidth = 7155;
inline constexpr double kMinimumHeight = 7185;
inline constexpr double kHeightWhenTooLow = 7800; // not the minimum: a too-low window grows further
inline constexpr double kPageProportion = 0.707;  // width : height of the page preview

struct WindowSize {
    double width = 0;
    double height = 0;
    bool operator==(const WindowSize&) const = default;
};

// The size a window of `requested` size gets.
WindowSize enforceMinimumSize(WindowSize requested);

struct Frames {
    TwipsRect frame2; // "Bilddaten"
    TwipsRect frame1; // "Vorschau"
};
Frames layoutFrames(WindowSize window);

// Places of the controls of the frame "Bilddaten" (relative to their containers: the three
// check boxes sit in Frame3, Picture2 in Picture9, the option buttons in Frame4).
struct DataPanel {
    TwipsRect label1, text1;
    TwipsRect command1, command2, command9, command4;
    TwipsRect frame3, picture9, picture2;
    TwipsRect frame4;
    TwipsRect command5, command6, command7, command8;

    static DataPanel design();
};

// First half of laying out the data panel: sizes and places from the frame's width and
// height; controls the arithmetic doesn't touch keep their place in `current`.
DataPanel layoutDataPanel(const DataPanel& current, double frameWidth, double frameHeight);

// The current-picture box: the largest box of the format's proportion (long side across),
// centred in a container of `containerWidth` × `containerHeight`. `longSide` and `shortSide`
// are the format's measures (equal for a square format).
TwipsRect fitCurrentPictureBox(double containerWidth, double containerHeight, double longSide, double shortSide);

// The page preview in the frame "Vorschau".
TwipsRect fitPagePreview(double frameWidth, double frameHeight);

} // namespace MainWindowLayout
