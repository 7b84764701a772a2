// SPDX-License-Identifier: GPL-2.0-or-later
#include "core/layout/SlotTable.h"

void SlotTable::removePictures(int k)
{
    // Item k leaves both lists in the same step, which keeps the loaded and turned lists in step.
    m_loaded.remove(k);
    m_turned.remove(k);
}

void SlotTable::takePicture(int k, const QString& source, const Picture& picture, const Picture& turned)
{
    m_records[std::size_t(k)].source = source;
    // A new picture starts with its middle in the frame.
    m_records[std::size_t(k)].cropOffset = QPointF();
    // Wherever the slot's earlier pictures stand, they leave both lists before the new ones go in.
    if (m_loaded.count() == k)
        removePictures(k);
    if (m_turned.count() >= k)
        removePictures(k);
    m_loaded.add(k, picture);
    m_turned.add(k, turned);
}

void SlotTable::setOptions(int k, const SlotOptions& options)
{
    m_records[std::size_t(k)].setOptions(options);
}

void SlotTable::setCropOffset(int k, const QPointF& offset)
{
    m_records[std::size_t(k)].cropOffset = offset;
}

void SlotTable::discard(int k)
{
    // Slot 4 has no later slot to move up, so its record keeps its options; its list items go only
    // when the loaded list holds exactly four.
    if (k == kSlotCount) {
        m_records[std::size_t(k)].source.clear();
        if (m_loaded.count() == kSlotCount)
            removePictures(kSlotCount);
        return;
    }
    // The later pictures move up one place; in the lists that is dropping item k once.
    int last = k;
    // Item k is dropped here only when a filled slot follows, to match the records moving up; a
    // lone slot is left to the release at the end.
    if (m_records[std::size_t(k + 1)].isFilled())
        removePictures(k);
    // The copying stops at the first empty slot. Example: slots 1 to 3 filled, discard(1): records
    // 2 and 3 move to 1 and 2, last becomes 3, and slot 3 is cleared.
    for (int j = k + 1; j <= kSlotCount && m_records[std::size_t(j)].isFilled(); ++j) {
        m_records[std::size_t(j - 1)] = m_records[std::size_t(j)];
        last = j;
    }
    m_records[std::size_t(last)] = ImageSlot{};
    // This acts only when slot k itself ended up empty, that is when no filled slot moved into it.
    releasePicturesOfEmptySlot(k);
}

void SlotTable::releasePicturesOfEmptySlot(int k)
{
    // A slot that is still filled keeps its items; the count checks skip a list that holds no item
    // k.
    if (m_records[std::size_t(k)].isFilled())
        return;
    if (m_loaded.count() >= k)
        m_loaded.remove(k);
    if (m_turned.count() >= k)
        m_turned.remove(k);
}

void SlotTable::dropFromPage(const Arrangement& arrangement)
{
    for (int k = 1; k <= kSlotCount; ++k)
        if (arrangement.slot(k).outcome == SlotOutcome::Dropped)
            m_records[std::size_t(k)].source.clear();
}

std::vector<int> SlotTable::filledSlotsDroppedBy(int k, int format) const
{
    std::array<SlotInput, kSlotCount> inputs = arrangementInputs();
    // The trial format goes into a copy of the inputs at index k − 1, since inputs count from 0;
    // the table itself stays untouched.
    inputs[std::size_t(k - 1)].format = format;
    const Arrangement arrangement = arrangePage(inputs);
    std::vector<int> dropped;
    for (int j = 1; j <= kSlotCount; ++j)
        if (slot(j).isFilled() && arrangement.slot(j).outcome == SlotOutcome::Dropped)
            dropped.push_back(j);
    return dropped;
}

std::array<SlotInput, SlotTable::kSlotCount> SlotTable::arrangementInputs() const
{
    std::array<SlotInput, kSlotCount> inputs;
    for (int k = 1; k <= kSlotCount; ++k) {
        const ImageSlot& slot = m_records[std::size_t(k)];
        inputs[std::size_t(k - 1)] = {slot.isFilled(), slot.chosenFormat()};
    }
    return inputs;
}
