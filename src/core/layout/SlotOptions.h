// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <array>
#include <cstdint>

// What the user sets for a slot beside its picture: the three check boxes of the settings
// record (0, 1, or 2 for a greyed box), the nine format bytes, 255 for the chosen format, and
// whether the picture fills its frame and loses what overhangs (1) instead.
struct SlotOptions {
    static constexpr std::uint8_t kChosen = 255;

    std::uint8_t keepAspect = 0;
    std::uint8_t cutMarks = 0;
    std::uint8_t rotate = 0;
    std::array<std::uint8_t, 9> formats{}; // format1 … format9
    std::uint8_t fillFrame = 0;            // counts only while keepAspect is 0

    // Only format `number` (1 … 9) chosen; none for 0.
    static std::array<std::uint8_t, 9> onlyFormat(int number)
    {
        std::array<std::uint8_t, 9> formats{};
        if (number >= 1 && number <= int(formats.size()))
            formats[std::size_t(number - 1)] = kChosen;
        return formats;
    }

    bool operator==(const SlotOptions&) const = default;
};
