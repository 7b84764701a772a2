// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QRectF>
#include <QSizeF>

#include <array>

#include "core/modes/ModeWindowLayout.h"
#include "core/units/TwipsRect.h"

// The geometry of the passport window frmPassbild and of its print: 30 photos of 3.3 cm ×
// 4.4 cm in 5 columns and 6 rows on an A4 portrait sheet, the first column at 1.5 cm, the
// first row at 0.1 cm, 0.5 cm apart. The sheet preview is the one record of the print
// layout: printing scales its boxes up to the sheet. Window measures are twips before any
// rounding to pixels.
namespace PassportLayout {

inline constexpr double kSheetWidthCm = 21.0;
inline constexpr double kSheetHeightCm = 29.7;
inline constexpr double kPhotoWidthCm = 3.3;
inline constexpr double kPhotoHeightCm = 4.4;
inline constexpr int kColumns = 5;
inline constexpr int kRows = 6;
inline constexpr int kPhotoCount = kColumns * kRows;
// The captions above the two previews keep their design height.
inline constexpr double kLabelHeight = 255;

struct Layout {
    TwipsRect lblVorschau;     // "Vorschau ganze Seite", in the window
    TwipsRect picVorschau;     // the grey sheet preview area, in the window
    TwipsRect picSeite;        // the sheet, in picVorschau
    TwipsRect frame0;          // picPassbildAußen(0), the first photo frame, in the sheet
    TwipsRect image0;          // imgVorschau(0), the first photo, in frame 0
    TwipsRect lblVorschau2;    // "Vorschau Passbild", in the window
    TwipsRect picVorschau2;    // the grey area of the enlarged photo, in the window
    TwipsRect picPassbildGroß; // the enlarged photo frame, in picVorschau2
    TwipsRect imgVorschau2;    // the enlarged photo, in its frame
    ModeWindowLayout::ControlRow controls;
};

// The layout for a window of that size (already at least the minimum size) and a picture of
// that himetric size, fitted into the photo frames with `keepAspect` or stretched over them.
Layout layout(ModeWindowLayout::WindowSize window, const QSizeF& pictureHimetric, bool keepAspect);

// Frames 0 to 29 in the sheet: frame k lies in row k ÷ 5 and column k mod 5. Each frame of the
// first row follows its left neighbour by a gap of sheet width ÷ 42, each further row the row
// above by sheet height × 0.5 ÷ 29.7; all take frame 0's size.
std::array<TwipsRect, kPhotoCount> photoFrames(const QSizeF& sheet, const TwipsRect& frame0);

// A photo's rectangle on the portrait sheet in printer twips: its place in the sheet preview
// (`image` inside `frame` inside a sheet of size `sheet`) scaled by 21 cm ÷ sheet width across
// and by 29.7 cm ÷ sheet height down.
QRectF photoOnPaper(const QSizeF& sheet, const TwipsRect& frame, const TwipsRect& image);

// All 30 photos of the layout on the portrait sheet in printer twips, in the order of their frames.
std::array<QRectF, kPhotoCount> photosOnPaper(const Layout& layout);

} // namespace PassportLayout
