// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QRectF>

#include "core/layout/CropToFill.h"
#include "core/pictures/Picture.h"

// What the whole-page and passport windows read of the main window: the current slot's
// picture as loaded and turned by 90°, and the values of the main window's three check boxes
// for the slot, and the part of the picture the slot's frame shows. Read only: nothing chosen in those windows flows back into the slot. The
// main window implements it; tests use a fake.
class CurrentPicture {
public:
    // Check box values: 0 off, 1 on (2, greyed, counts as on where a window copies it).
    struct Options {
        int keepAspect = 0; // Check1 "Seitenverhältnis beibehalten"
        int cutMarks = 0;   // Check2 "Schneidmarken drucken"
        int rotate = 0;     // Check3 "Bild um 90° drehen"
    };

    virtual ~CurrentPicture() = default;

    // Item aktuellesbild of ImageList1 and of ImageList2.
    virtual Picture loadedPicture() const = 0;
    virtual Picture turnedPicture() const = 0;
    virtual Options options() const = 0;
    // The part of the picture as loaded that the slot's frame shows (fractions, CropToFill.h):
    // all of it, unless the slot fills its frame and cuts off what overhangs.
    virtual QRectF shownPart() const { return CropToFill::kWholePicture; }
};
