// SPDX-License-Identifier: GPL-2.0-or-later
// The slot table: pictures in and out of slots with both image lists kept in step.

#include <gtest/gtest.h>

#include <QImage>

#include <vector>

#include "core/layout/PrintFormat.h"
#include "core/layout/SlotTable.h"

namespace {

// A picture that says which it is: `number` in its red channel, 4 × 2 pixels; its turned
// copy is 2 × 4 and carries the number in its green channel.
Picture numbered(int number)
{
    // The number is stored as the red value, so it must stay within 0 … 255 to be read back.
    QImage image(4, 2, QImage::Format_RGB32);
    image.fill(QColor(number, 0, 0));
    return Picture::fromImage(image);
}
Picture turnedNumbered(int number)
{
    // Green rather than red lets the tests tell an item of the turned list from one of the loaded
    // list.
    QImage image(2, 4, QImage::Format_RGB32);
    image.fill(QColor(0, number, 0));
    return Picture::fromImage(image);
}

QString sourceOf(int number)
{
    // Each number gets its own source, so a slot that moved can be recognised by its source.
    return QStringLiteral("/bilder/%1.jpg").arg(number);
}

// Slots 1 … n filled with pictures 1 … n, each with format 3 and rotate on.
SlotTable filledTable(int n)
{
    // Index 2 of formats is format 3, as chosenFormat() reports further down. Every slot also gets
    // rotate 1, so later tests can see which records keep their options.
    SlotTable table;
    for (int k = 1; k <= n; ++k) {
        table.takePicture(k, sourceOf(k), numbered(k), turnedNumbered(k));
        SlotOptions options;
        options.formats[2] = SlotOptions::kChosen;
        options.rotate = 1;
        table.setOptions(k, options);
    }
    return table;
}

// List items are counted from 1. Each item's top-left red value names its picture, so the result
// gives the list's order.
std::vector<int> loadedNumbers(const SlotTable& table)
{
    std::vector<int> numbers;
    for (int i = 1; i <= table.loadedPictures().count(); ++i)
        numbers.push_back(qRed(table.loadedPictures().item(i).image.pixel(0, 0)));
    return numbers;
}

std::vector<int> turnedNumbers(const SlotTable& table)
{
    std::vector<int> numbers;
    for (int i = 1; i <= table.turnedPictures().count(); ++i)
        numbers.push_back(qGreen(table.turnedPictures().item(i).image.pixel(0, 0)));
    return numbers;
}

// Gives one entry per slot, for all kSlotCount of them; an unfilled slot gives an empty string.
std::vector<QString> sources(const SlotTable& table)
{
    std::vector<QString> names;
    for (int k = 1; k <= SlotTable::kSlotCount; ++k)
        names.push_back(table.slot(k).source);
    return names;
}

} // namespace

TEST(SlotTable, taking_a_picture_fills_or_replaces_the_slots_items_in_both_lists)
{
    const struct {
        const char* what;
        int filled; // slots 1 … filled hold pictures 1 … filled
        int slot;   // the slot that takes picture 9
        std::vector<int> numbers;
    } cases[] = {
        {"into an empty slot 1", 0, 1, {9}},
        {"into the next empty slot", 2, 3, {1, 2, 9}},
        {"replacing slot 1 of three", 3, 1, {9, 2, 3}},
        {"replacing the middle of three", 3, 2, {1, 9, 3}},
        {"replacing the last filled slot", 3, 3, {1, 2, 9}},
        {"replacing slot 4 of four", 4, 4, {1, 2, 3, 9}},
    };
    // Taking into a filled slot replaces its items where they stand, and taking into the next
    // empty slot appends. For example, replacing slot 2 of three gives 1, 9, 3 in both lists.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SlotTable table = filledTable(c.filled);
        table.takePicture(c.slot, QStringLiteral("/neu.jpg"), numbered(9), turnedNumbered(9));
        EXPECT_EQ(loadedNumbers(table), c.numbers);
        EXPECT_EQ(turnedNumbers(table), c.numbers);
        EXPECT_EQ(table.slot(c.slot).source, QStringLiteral("/neu.jpg"));
        ASSERT_NE(table.picture(c.slot), nullptr);
        // The turned list holds the 2 × 4 turned copy, not a second loaded one.
        EXPECT_EQ(table.turnedPicture(c.slot)->image.size(), QSize(2, 4));
    }
}

TEST(SlotTable, discarding_moves_the_later_slots_up_with_their_pictures)
{
    const struct {
        const char* what;
        int filled;
        int slot;
        std::vector<QString> sources;
        std::vector<int> numbers;
    } cases[] = {
        {"slot 2 of four", 4, 2, {sourceOf(1), sourceOf(3), sourceOf(4), {}}, {1, 3, 4}},
        {"slot 1 of four", 4, 1, {sourceOf(2), sourceOf(3), sourceOf(4), {}}, {2, 3, 4}},
        {"the last of two", 2, 2, {sourceOf(1), {}, {}, {}}, {1}},
        {"the only one", 1, 1, {{}, {}, {}, {}}, {}},
        {"slot 4 of four", 4, 4, {sourceOf(1), sourceOf(2), sourceOf(3), {}}, {1, 2, 3}},
        {"an empty slot 3 after two", 2, 3, {sourceOf(1), sourceOf(2), {}, {}}, {1, 2}},
    };
    // Discarding slot k moves slots k + 1 … 4 up one place and empties slot 4; discarding slot 2
    // of four leaves sources 1, 3, 4 and nothing. Discarding the empty slot 3 after two changes
    // nothing.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SlotTable table = filledTable(c.filled);
        table.discard(c.slot);
        EXPECT_EQ(sources(table), c.sources);
        EXPECT_EQ(loadedNumbers(table), c.numbers);
        EXPECT_EQ(turnedNumbers(table), c.numbers);
    }
}

TEST(SlotTable, a_cleared_slot_loses_every_byte_but_slot_4_alone_keeps_its_options)
{
    SlotTable moved = filledTable(4);
    moved.discard(2);
    // The slot emptied by the shift compares equal to a default ImageSlot, options included.
    EXPECT_EQ(moved.slot(4), ImageSlot{});
    EXPECT_EQ(moved.slot(2).rotate, 1); // the record that moved up keeps its options
    EXPECT_EQ(moved.slot(2).chosenFormat(), 3);

    SlotTable last = filledTable(4);
    // Discarding slot 4 itself clears its picture but leaves its rotate and format in place.
    last.discard(4);
    EXPECT_FALSE(last.slot(4).isFilled());
    EXPECT_EQ(last.slot(4).rotate, 1);
    EXPECT_EQ(last.slot(4).chosenFormat(), 3);
}

TEST(SlotTable, only_an_empty_slot_gives_up_its_items)
{
    SlotTable table = filledTable(3);
    // Slot 2 still names a source, so releasing its items does nothing.
    table.releasePicturesOfEmptySlot(2);
    EXPECT_EQ(loadedNumbers(table), (std::vector<int>{1, 2, 3}));

    // The arrangement dropped slot 3: it names no source, its pictures wait until it is shown.
    Arrangement arrangement;
    // perSlot counts from 0, so index 2 is slot 3.
    arrangement.perSlot[2].outcome = SlotOutcome::Dropped;
    table.dropFromPage(arrangement);
    EXPECT_EQ(sources(table), (std::vector<QString>{sourceOf(1), sourceOf(2), {}, {}}));
    EXPECT_EQ(loadedNumbers(table), (std::vector<int>{1, 2, 3}));

    // Only now, with slot 3 empty, are its items removed from both lists, and picture(3) returns
    // null.
    table.releasePicturesOfEmptySlot(3);
    EXPECT_EQ(loadedNumbers(table), (std::vector<int>{1, 2}));
    EXPECT_EQ(turnedNumbers(table), (std::vector<int>{1, 2}));
    EXPECT_EQ(table.picture(3), nullptr);
}

TEST(SlotTable, a_format_change_names_the_filled_slots_it_would_drop)
{
    using namespace PrintFormat;
    SlotTable table = filledTable(4);
    const int formats[] = {k9x13, k10x10, k7x10, k10x13};
    for (int k = 1; k <= 4; ++k) {
        SlotOptions options = table.slot(k).options();
        options.formats = SlotOptions::onlyFormat(formats[k - 1]);
        table.setOptions(k, options);
    }
    ASSERT_TRUE(table.filledSlotsDroppedBy(1, k9x13).empty()) << "the page as it is keeps all four";
    // Changing slot 1 from 9 × 13 to 13 × 18 would drop slot 4, which is named because it holds a
    // picture.
    EXPECT_EQ(table.filledSlotsDroppedBy(1, k13x18), std::vector<int>{4});

    // An empty slot that would be dropped loses nothing.
    table.discard(4);
    // After the discard slot 4 keeps its 10 × 13 option and would still be dropped, but it is
    // empty and so not listed.
    EXPECT_TRUE(table.filledSlotsDroppedBy(1, k13x18).empty());
}

TEST(SlotTable, the_arrangement_sees_which_slots_are_filled_and_their_formats)
{
    SlotTable table = filledTable(2);
    SlotOptions noFormat = table.slot(2).options();
    // An empty format set makes the slot's format read as 0 in the inputs, while hasPicture stays
    // true.
    noFormat.formats = {};
    table.setOptions(2, noFormat);
    // The inputs are indexed from 0, one per slot.
    const auto inputs = table.arrangementInputs();
    EXPECT_TRUE(inputs[0].hasPicture);
    EXPECT_EQ(inputs[0].format, 3);
    EXPECT_TRUE(inputs[1].hasPicture);
    EXPECT_EQ(inputs[1].format, 0);
    EXPECT_FALSE(inputs[2].hasPicture);
    EXPECT_FALSE(inputs[3].hasPicture);
}
