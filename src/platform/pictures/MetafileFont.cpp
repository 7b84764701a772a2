// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/pictures/MetafileFont.h"

#include <QFontMetricsF>
#include <QPaintDevice>

#include <algorithm>
#include <cmath>

namespace {

// Device pixels of a font of no given height: the size of a dialog font.
constexpr double kDefaultTextPixels = 16;

// The fontconfig family of a logical font's family class. Given as a second family rather
// than as a style hint: a style hint makes Qt ask fontconfig for the class first, and the
// named face's metric-compatible substitute is lost.
QString genericFamilyOf(quint8 pitchAndFamily)
{
    switch (pitchAndFamily & 0xF0) {
    case 0x10:
        return QStringLiteral("serif");
    case 0x30:
        return QStringLiteral("monospace");
    case 0x40:
        return QStringLiteral("cursive");
    case 0x50:
        return QStringLiteral("fantasy");
    default:
        return QStringLiteral("sans-serif");
    }
}

QFont sizedFont(QFont font, double pixels, const QPaintDevice* device)
{
    font.setPointSizeF(pixels * 72.0 / device->logicalDpiY());
    return font;
}

} // namespace

QFont metafileFont(const WmfFont& logical, double scale, double tallest, const QPaintDevice* device)
{
    QFont font;
    font.setStyleHint(QFont::AnyStyle); // not the program font's
    QStringList families;
    if (!logical.face.isEmpty())
        families.append(logical.face);
    families.append(genericFamilyOf(logical.pitchAndFamily));
    font.setFamilies(families);
    font.setWeight(QFont::Weight(std::clamp(logical.weight == 0 ? 400 : logical.weight, 1, 1000)));
    font.setItalic(logical.italic);
    font.setUnderline(logical.underline);
    font.setStrikeOut(logical.strikeOut);
    double pixels = logical.height == 0 ? kDefaultTextPixels : std::abs(logical.height) * scale;
    pixels = std::clamp(pixels, 0.1, tallest);
    font = sizedFont(font, pixels, device);
    if (logical.height > 0) {
        const double cell = QFontMetricsF(font, device).height();
        if (cell > 0)
            font = sizedFont(font, std::clamp(pixels * pixels / cell, 0.1, tallest), device);
    }
    return font;
}
