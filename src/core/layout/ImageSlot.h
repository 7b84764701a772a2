// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QPointF>
#include <QString>

#include <array>
#include <cstdint>

#include "core/layout/SlotOptions.h"

// One of the four picture slots of the page: where its picture came from, its options, its
// print format and, for a picture that fills its frame, which part of it the frame shows.
// Pictures themselves live in the slot table's image lists.
struct ImageSlot {
    static constexpr std::uint8_t kChosen = SlotOptions::kChosen;

    QString source; // file path, the clipboard marker (Form6::kClipboardMarker), or empty
    std::uint8_t keepAspect = 0;
    std::uint8_t cutMarks = 0;
    std::uint8_t rotate = 0;
    std::array<std::uint8_t, 9> formats{}; // format1 … format9: 255 for the chosen one
    std::uint8_t fillFrame = 0;
    // Where the part shown lies in the overhang (CropToFill.h), on the picture as loaded, so
    // that it stays on the same piece of the photo when the turned copy is drawn.
    QPointF cropOffset;
    bool isFilled() const { return !source.isEmpty(); }

    SlotOptions options() const { return {keepAspect, cutMarks, rotate, formats, fillFrame}; }
    void setOptions(const SlotOptions& options)
    {
        keepAspect = options.keepAspect;
        cutMarks = options.cutMarks;
        rotate = options.rotate;
        formats = options.formats;
        fillFrame = options.fillFrame;
    }

    // Whether the picture fills its frame and loses what overhangs: keep-aspect excludes it.
    bool fillsFrame() const { return fillFrame == 1 && keepAspect == 0; }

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
