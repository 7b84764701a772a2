// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/pictures/MetafileBrush.h"

#include <cstdlib>
#include <iterator>
#include <optional>

#include "platform/pictures/Dib.h"
#include "platform/pictures/WmfBudget.h"

namespace {

Qt::BrushStyle hatchStyle(quint32 hatch)
{
    static constexpr Qt::BrushStyle kHatches[]
        = {Qt::HorPattern, Qt::VerPattern, Qt::FDiagPattern, Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
    // Hatch indices 0 to 5 map in order onto Qt's six hatch patterns; any larger index falls back
    // to a solid brush of the colour, so hatch 6 gives Qt::SolidPattern.
    return hatch < std::size(kHatches) ? kHatches[hatch] : Qt::SolidPattern;
}

qint64 patternBytes(qint64 pixels)
{
    // Four bytes a pixel as drawn. Both decodePattern and releasePattern use this, so the room
    // taken and the room given back come out the same.
    return pixels * 4;
}

} // namespace

QBrush metafileBrush(quint32 style, const QColor& colour, quint32 hatch)
{
    switch (style) {
    case 1:
        return Qt::NoBrush;
    case 2:
        return QBrush(colour, hatchStyle(hatch));
    default:
        return QBrush(colour);
    }
}

QImage decodePattern(WmfBudget& budget, QByteArrayView dib)
{
    const std::optional<DibHeader> header = readDibHeader(dib);
    // The absolute height is used because a bottom-up DIB and a top-down DIB differ only in its
    // sign. Without a header there are no pixels.
    const qint64 pixels = header ? header->width * std::abs(header->height) : 0;
    if (!header || !budget.keep(patternBytes(pixels)))
        return QImage();
    // The pattern's memory is kept before budget.decode is asked. So when the decode budget
    // refuses, the kept room is given back just below, as it is when the bitmap fails to decode.
    const QImage pattern = budget.decode(pixels) ? dibToImage(dib) : QImage();
    if (pattern.isNull())
        budget.giveBack(patternBytes(pixels));
    return pattern;
}

void releasePattern(WmfBudget& budget, const QBrush& brush)
{
    if (brush.style() == Qt::TexturePattern)
        budget.giveBack(patternBytes(qint64(brush.textureImage().width()) * brush.textureImage().height()));
}
