// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QLineF>
#include <QRectF>
#include <QSizeF>

#include <array>

#include "core/modes/ModeWindowLayout.h"
#include "core/units/TwipsRect.h"

// The geometry of the whole-page window frmGanzeSeite and of its print: an A4 sheet in
// landscape with a margin of 1.5 cm on every side, the picture centred in the 26.7 cm × 18 cm
// between. The preview is the one record of the print layout: printing scales the preview's
// boxes up to the sheet. Window measures are twips before any rounding to pixels.
namespace WholePageLayout {

inline constexpr double kPageWidthCm = 29.7;
inline constexpr double kPageHeightCm = 21.0;
inline constexpr double kMarginCm = 1.5;
// Cut marks begin this far from the picture's corners and are this long.
inline constexpr double kCutMarkGapCm = 0.1;
inline constexpr double kCutMarkLengthCm = 0.5;
// The value the whole-page print hands to every line it draws.
inline constexpr int kLineFlags = 6;

struct Layout {
    TwipsRect picVorschau;        // the grey preview area, in the window
    TwipsRect picVorschauInnen;   // the landscape page, in picVorschau
    TwipsRect picVorschauMitRand; // the printable box, in the page
    ModeWindowLayout::ControlRow controls;
};

// The layout for a window of that size (already at least the minimum size).
Layout layout(ModeWindowLayout::WindowSize window);

// The picture's rectangle on the landscape sheet in printer twips: its place in the preview
// (`image` inside `printable` inside `page`) scaled by 29.7 cm ÷ page width across and by
// 21 cm ÷ page height down.
QRectF pictureOnPaper(const TwipsRect& page, const TwipsRect& printable, const TwipsRect& image);

// The eight marks around the printed picture, in drawing order: each corner's horizontal,
// then its vertical mark, corners top left, top right, bottom left, bottom right. Every mark
// continues an edge of the picture outward, from 0.1 cm to 0.6 cm beyond the corner.
std::array<QLineF, 8> cutMarks(const QRectF& picture);

// The marks the print draws around the picture at `image` (in the printable box), brought back
// into the preview's page: twips from picVorschauInnen's inner corner, so that the preview
// shows the sheet the printer makes.
std::array<QLineF, 8> cutMarksInPreview(const Layout& layout, const TwipsRect& image);

} // namespace WholePageLayout
