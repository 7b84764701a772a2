// SPDX-License-Identifier: GPL-2.0-or-later
#include "core/layout/TurningRule.h"

#include "core/layout/PictureCopy.h"
#include "core/layout/PrintFormat.h"

std::optional<std::uint8_t> rotateForFrame(const QSizeF& loaded, int format, DrawingGroup group)
{
    if (format < 1 || format > PrintFormat::kCount || loaded.isEmpty() || loaded.width() == loaded.height())
        return std::nullopt;
    const PrintFormat::Info& frame = PrintFormat::info(format);
    if (frame.widthCm == frame.heightCm)
        return std::nullopt;
    // An across frame is wider than tall on the page, an upright one taller than wide.
    const bool frameWide = group == DrawingGroup::Across;
    const bool loadedWide = loaded.width() > loaded.height();
    for (const std::uint8_t rotate : {std::uint8_t(0), std::uint8_t(1)}) {
        const bool shownWide = chooseCopy(group, rotate) == PictureCopy::Loaded ? loadedWide : !loadedWide;
        if (shownWide == frameWide)
            return rotate;
    }
    return std::nullopt;
}
