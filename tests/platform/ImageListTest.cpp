// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include "QtPrinting.h"
#include "core/pictures/ImageList.h"

namespace {

// Pictures told apart by their width.
Picture pictureOfWidth(int width)
{
    // One pixel high and filled grey, so a picture differs from the others only by its width,
    // which widths() reads back to tell the list's order.
    QImage image(width, 1, QImage::Format_RGB32);
    image.fill(Qt::gray);
    return Picture::fromImage(image);
}

std::vector<int> widths(const ImageList& list)
{
    std::vector<int> result;
    // Items are numbered from 1 to count() inclusive, so the loop starts at 1; an empty list gives
    // an empty vector.
    for (int i = 1; i <= list.count(); ++i)
        result.push_back(list.item(i).image.width());
    return result;
}

ImageList listOf(std::initializer_list<int> itemWidths)
{
    ImageList list;
    // Adding at count() + 1 appends, so {10, 20, 30} is added at positions 1, 2 and 3.
    for (int width : itemWidths)
        list.add(list.count() + 1, pictureOfWidth(width));
    return list;
}

struct ListCase {
    const char* name;
    // Returns whatever add or remove returned, which the test compares with `changed`.
    std::function<bool(ImageList&)> change;
    bool changed;
    std::vector<int> after; // the list before is 10, 20, 30
};

// Lets gtest name a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const ListCase& c, std::ostream* os)
{
    *os << c.name;
}

class ImageListTest : public ::testing::TestWithParam<ListCase> { };

TEST_P(ImageListTest, keeps_item_numbers_from_one_without_gaps)
{
    const ListCase& c = GetParam();
    ImageList list = listOf({10, 20, 30});

    EXPECT_EQ(c.change(list), c.changed);

    EXPECT_EQ(widths(list), c.after);
    // The count must match the items read, so a refused change leaves no empty slot and a done one
    // leaves no gap.
    EXPECT_EQ(list.count(), int(c.after.size()));
}

// The name generator turns each case name into the test name, so names must stay unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Operations, ImageListTest,
    ::testing::Values(
        ListCase{"insert_first", [](ImageList& l) { return l.add(1, pictureOfWidth(5)); }, true, {5, 10, 20, 30}},
        ListCase{"insert_middle", [](ImageList& l) { return l.add(2, pictureOfWidth(5)); }, true, {10, 5, 20, 30}},
        ListCase{"append", [](ImageList& l) { return l.add(4, pictureOfWidth(5)); }, true, {10, 20, 30, 5}},
        ListCase{"add_beyond_end", [](ImageList& l) { return l.add(5, pictureOfWidth(5)); }, false, {10, 20, 30}},
        ListCase{"add_at_zero", [](ImageList& l) { return l.add(0, pictureOfWidth(5)); }, false, {10, 20, 30}},
        ListCase{"remove_first", [](ImageList& l) { return l.remove(1); }, true, {20, 30}},
        ListCase{"remove_last", [](ImageList& l) { return l.remove(3); }, true, {10, 20}},
        ListCase{"remove_beyond_end", [](ImageList& l) { return l.remove(4); }, false, {10, 20, 30}},
        ListCase{"remove_negative", [](ImageList& l) { return l.remove(-1); }, false, {10, 20, 30}}),
    [](const ::testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

TEST(ImageListItemTest, item_outside_the_list_is_an_empty_picture)
{
    const ImageList list = listOf({10});

    // Positions 0 and 2 lie outside the one-item list and give an empty picture rather than
    // failing; the same holds for position 1 of an empty list.
    EXPECT_TRUE(list.item(0).isEmpty());
    EXPECT_TRUE(list.item(2).isEmpty());
    EXPECT_FALSE(list.item(1).isEmpty());
    EXPECT_TRUE(ImageList().item(1).isEmpty());
}

} // namespace
