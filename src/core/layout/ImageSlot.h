// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>

#include <array>
#include <cstdint>

#include "core/layout/SlotOptions.h"

// One of the four picture slots of the page: where its picture came from, its three
// options and its print format. Pictures themselves live in the slot table's image lists.
struct ImageSlot {
    static constexpr std::uint8_t kChosen = SlotOptions::kChosen;

    QString source; // file path, the clipboard marker (Form6::kClipboardMarker), or empty
    std::uint8_t keepAspect = 0;
    std::uint8_t cutMarks = 0;
    std::uint8_t rotate = 0;
    std::array<std::uint8_t, 9> formats{}; // format1 … format9: 255 for the chosen one

    bool isFilled() const { return !source.isEmpty(); }

    SlotOptions options() const { return {keepAspect, cutMarks, rotate, formats}; }
    void setOptions(const SlotOptions& options)
    {
        keepAspect = options.keepAspect;
        cutMarks = options.cutMarks;
        rotate = options.rotate;
        formats = options.formats;
    }

    // The chosen format's number 1 … 9, or 0 when none is chosen.
    int chosenFormat() const
    {
        for (std::size_t i = 0; i < formats.size(); ++i)
            if (formats[i] == kChosen)
                return int(i) + 1;
        return 0;
    }

    bool operator==(const ImageSlot&) const = default;
};
