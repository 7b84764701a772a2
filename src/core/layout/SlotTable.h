// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <array>
#include <vector>

#include "core/layout/Arrangement.h"
#include "core/layout/ImageSlot.h"
#include "core/pictures/ImageList.h"

// The four picture slots of the page and their pictures, kept in step: item k of the loaded
// list is slot k's picture as it came in, item k of the turned list the same picture turned
// by 90° counter-clockwise. The lists are numbered like the slots but only hold items for the
// slots that got a picture, so an emptied slot's items have to leave both lists together.
//
// The page being composed (ComposedPage) owns the one table of the program and hands it out
// read-only; the windows read it through the main window's `slots`, `ImageList1` and
// `ImageList2`.
class SlotTable {
public:
    static constexpr int kSlotCount = 4;
    using Records = std::array<ImageSlot, kSlotCount + 1>; // 1 … 4; element 0 stays empty

    const Records& records() const { return m_records; }
    const ImageList& loadedPictures() const { return m_loaded; }
    const ImageList& turnedPictures() const { return m_turned; }

    const ImageSlot& slot(int k) const { return m_records[std::size_t(k)]; }
    // Slot k's picture as loaded and turned, or nullptr when the lists hold no item k.
    const Picture* picture(int k) const { return m_loaded.at(k); }
    const Picture* turnedPicture(int k) const { return m_turned.at(k); }

    // Puts a picture and its turned copy into slot k, in place of the pictures the slot had.
    void takePicture(int k, const QString& source, const Picture& picture, const Picture& turned);

    // Slot k's options and formats as the user set them; its picture stays.
    void setOptions(int k, const SlotOptions& options);
    // Where slot k's filled frame shows its picture (ImageSlot::cropOffset).
    void setCropOffset(int k, const QPointF& offset);

    // Removes slot k's picture from the page: the filled slots after it move up one place
    // with their records and pictures, and the last of them is cleared. Slot 4 on its own
    // only loses its source and keeps its options and format.
    void discard(int k);

    // A slot that has no picture (any more) gives up the items the lists still hold for it.
    void releasePicturesOfEmptySlot(int k);

    // The arrangement dropped the slot from the page: it keeps its options and its pictures
    // until it is shown again, but no longer names a source.
    void dropFromPage(const Arrangement& arrangement);

    // What the arrangement of the page needs to know of each slot.
    std::array<SlotInput, kSlotCount> arrangementInputs() const;

    // The filled slots the page would lose if slot k took print format `format`, in slot order.
    std::vector<int> filledSlotsDroppedBy(int k, int format) const;

private:
    void removePictures(int k);

    Records m_records{};
    ImageList m_loaded;
    ImageList m_turned;
};
