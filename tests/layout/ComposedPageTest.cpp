// SPDX-License-Identifier: GPL-2.0-or-later
// The page being composed: its operations change it and announce what they changed.

#include <QImage>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include "core/layout/ComposedPage.h"
#include "core/layout/CropToFill.h"
#include "core/layout/PrintFormat.h"
#include "core/units/WindowCodes.h"

namespace {

using namespace PrintFormat;

// Only the size matters here. It decides whether the picture counts as portrait or landscape, and
// the tests check it on the turned copy. The grey fill is irrelevant.
Picture solid(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::gray);
    return Picture::fromImage(image);
}

// The slots announced by `spy` of slotChanged, in order.
std::vector<int> announcedSlots(const QSignalSpy& spy)
{
    // Each recorded emission's first argument is the slot number. Emissions are returned in the
    // order they were made, duplicates included.
    std::vector<int> slots;
    for (const QList<QVariant>& arguments : spy)
        slots.push_back(arguments.at(0).toInt());
    return slots;
}

// A fresh page and spy for each test. The spy records from construction, so tests clear it after
// setting up and before the step they measure.
class ComposedPageTest : public ::testing::Test {
protected:
    void fill(int k, int format)
    {
        // The second picture is the turned copy: 30x20 becomes 20x30. takePicture and setOptions
        // each announce the slot once, which is why filling one slot yields {1, 1}.
        page.takePicture(k, QStringLiteral("/bilder/%1.jpg").arg(k), solid(QSize(30, 20)), solid(QSize(20, 30)));
        page.setOptions(k, {0, 0, 0, SlotOptions::onlyFormat(format)});
    }

    // Declared before the spy on purpose: members are initialised in declaration order, and the
    // spy must connect to an already constructed page.
    ComposedPage page;
    QSignalSpy changed{&page, &ComposedPage::slotChanged};
};

} // namespace

TEST_F(ComposedPageTest, a_new_page_is_empty_at_slot_one_without_codes)
{
    EXPECT_EQ(page.currentSlot(), 1);
    EXPECT_EQ(page.message(), MessageCode::None);
    EXPECT_EQ(page.progress(), 0);
    // ComposedPage::kSlotCount is used rather than a literal 4, so the check follows the page's
    // real slot count.
    for (int k = 1; k <= ComposedPage::kSlotCount; ++k)
        EXPECT_EQ(page.slot(k), ImageSlot{});
    EXPECT_EQ(page.slotTable().loadedPictures().count(), 0);
}

TEST_F(ComposedPageTest, moving_announces_the_new_slot_and_staying_announces_nothing)
{
    // Three moves but only two announcements: moving to the slot that is already current emits
    // nothing.
    QSignalSpy moved(&page, &ComposedPage::currentSlotChanged);
    page.moveTo(2);
    page.moveTo(2);
    page.moveTo(1);
    ASSERT_EQ(moved.count(), 2);
    EXPECT_EQ(moved.at(0).at(0).toInt(), 2);
    EXPECT_EQ(moved.at(1).at(0).toInt(), 1);
    EXPECT_EQ(page.currentSlot(), 1);
}

TEST_F(ComposedPageTest, taking_and_setting_options_announce_the_slot_unless_nothing_changes)
{
    fill(1, k9x13);
    EXPECT_EQ(announcedSlots(changed), (std::vector<int>{1, 1}));
    EXPECT_EQ(page.slot(1).source, QStringLiteral("/bilder/1.jpg"));
    EXPECT_EQ(page.slot(1).chosenFormat(), k9x13);
    // turnedPicture returns a pointer, null when there is none, so it is asserted before being
    // dereferenced.
    ASSERT_NE(page.slotTable().turnedPicture(1), nullptr);
    EXPECT_EQ(page.slotTable().turnedPicture(1)->image.size(), QSize(20, 30));

    changed.clear();
    // Setting options equal to the current ones must not emit slotChanged.
    page.setOptions(1, page.slot(1).options());
    EXPECT_TRUE(changed.isEmpty());
}

TEST_F(ComposedPageTest, discarding_announces_the_slot_and_every_slot_after_it)
{
    fill(1, k9x9);
    fill(2, k9x11);
    fill(3, k9x13);
    changed.clear();
    // Slot 3 moves up into slot 2 and slot 3 becomes empty. Every slot from 2 to kSlotCount is
    // announced, including slot 4, which was already empty. The loaded picture count falls from 3
    // to 2.
    page.discard(2);
    EXPECT_EQ(announcedSlots(changed), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(page.slot(2).chosenFormat(), k9x13);
    EXPECT_EQ(page.slot(3), ImageSlot{});
    EXPECT_EQ(page.slotTable().loadedPictures().count(), 2);
}

TEST_F(ComposedPageTest, arranging_announces_the_arrangement_and_the_slots_it_takes_off_the_page)
{
    fill(1, k9x9);
    fill(2, k9x9);
    fill(3, k13x13); // a large slot 3 leaves no room for slot 4
    fill(4, k9x9);
    changed.clear();
    QSignalSpy arranged(&page, &ComposedPage::arranged);
    // arrange() returns a reference to the page's stored arrangement, the same object
    // arrangement() exposes, not a copy.
    const Arrangement& arrangement = page.arrange();
    EXPECT_EQ(&arrangement, &page.arrangement());
    EXPECT_EQ(arrangement.slot(4).outcome, SlotOutcome::Dropped);
    EXPECT_EQ(arranged.count(), 1);
    EXPECT_EQ(announcedSlots(changed), std::vector<int>{4});
    EXPECT_TRUE(page.slot(4).source.isEmpty());
    EXPECT_EQ(page.slot(4).chosenFormat(), k9x9) << "it keeps its options";
    // A dropped slot loses its source but keeps its options and both loaded pictures.
    // releasePicturesOfEmptySlot frees them; the second call below finds nothing to release and
    // announces nothing.
    EXPECT_EQ(page.slotTable().loadedPictures().count(), 4) << "and its pictures, until it is shown";

    changed.clear();
    page.releasePicturesOfEmptySlot(4);
    page.releasePicturesOfEmptySlot(4);
    EXPECT_EQ(announcedSlots(changed), std::vector<int>{4});
    EXPECT_EQ(page.slotTable().loadedPictures().count(), 3);
}

TEST_F(ComposedPageTest, the_message_and_progress_codes_announce_each_change)
{
    QSignalSpy message(&page, &ComposedPage::messageChanged);
    QSignalSpy progress(&page, &ComposedPage::progressChanged);
    // A repeated message emits nothing: three calls, two messageChanged signals.
    page.setMessage(MessageCode::PageFull);
    page.setMessage(MessageCode::PageFull);
    page.setMessage(MessageCode::None);
    page.setProgress(ProgressTitle::PassportPhotos);
    EXPECT_EQ(message.count(), 2);
    EXPECT_EQ(page.message(), MessageCode::None);
    ASSERT_EQ(progress.count(), 1);
    EXPECT_EQ(progress.at(0).at(0).toInt(), ProgressTitle::PassportPhotos);
    EXPECT_EQ(page.progress(), ProgressTitle::PassportPhotos);
}

TEST_F(ComposedPageTest, turning_by_shape_sets_the_tick_on_taking_a_picture_and_choosing_a_format)
{
    const Picture portrait = solid(QSize(20, 30));
    const Picture portraitTurned = solid(QSize(30, 20));
    QSignalSpy turned(&page, &ComposedPage::slotTurned);

    // Off: nothing turns by itself.
    page.takePicture(1, QStringLiteral("/bilder/hoch.jpg"), portrait, portraitTurned);
    // With turning by shape off, a portrait photo in a 9x13 frame keeps rotate 0.
    page.chooseFormat(1, k9x13);
    EXPECT_EQ(page.slot(1).rotate, 0);

    page.setTurnsPicturesByShape(true);
    page.chooseFormat(1, k10x15);
    EXPECT_EQ(page.slot(1).rotate, 1) << "a portrait photo stands up in its frame";
    EXPECT_EQ(page.slot(1).chosenFormat(), k10x15);

    // The user's own tick stays until the format changes again; a square format keeps it.
    page.setOptions(1, {0, 0, 0, SlotOptions::onlyFormat(k10x15)});
    page.chooseFormat(1, k13x13);
    EXPECT_EQ(page.slot(1).rotate, 0);
    page.chooseFormat(1, k9x13);
    EXPECT_EQ(page.slot(1).rotate, 1);

    // A landscape photo put into the slot takes the tick off again.
    page.takePicture(1, QStringLiteral("/bilder/quer.jpg"), solid(QSize(30, 20)), solid(QSize(20, 30)));
    EXPECT_EQ(page.slot(1).rotate, 0);

    // Without a format there is no frame to go by.
    page.takePicture(2, QStringLiteral("/bilder/hoch2.jpg"), portrait, portraitTurned);
    EXPECT_EQ(page.slot(2).rotate, 0);

    // The three slotTurned signals are for slot 1: choosing 10x15, choosing 9x13, and the
    // landscape photo taking the tick off. The user's setOptions and the formatless slot 2 emit
    // none.
    std::vector<int> turnedSlots;
    for (const QList<QVariant>& arguments : turned)
        turnedSlots.push_back(arguments.at(0).toInt());
    EXPECT_EQ(turnedSlots, (std::vector<int>{1, 1, 1}));
}

TEST_F(ComposedPageTest, a_filled_frame_keeps_its_part_through_turning_and_moving_up)
{
    fill(1, k9x9);
    fill(2, k10x15);
    const QSizeF upright(900, 1300);
    const QSizeF across(1300, 900);
    changed.clear();

    // The frame size given is in the same units as the upright frame; only its shape matters. A
    // leftward drag of a tenth gives a positive x offset. The -100 drag below saturates at 1.
    page.dragCrop(2, PictureCopy::Loaded, upright, {-0.1, 0});
    EXPECT_GT(page.slot(2).cropOffset.x(), 0) << "dragged left, the frame shows more of the right";
    EXPECT_EQ(page.slot(2).cropOffset.y(), 0);
    EXPECT_EQ(announcedSlots(changed), (std::vector<int>{2}));
    page.dragCrop(2, PictureCopy::Loaded, upright, {-100, 0});
    EXPECT_EQ(page.slot(2).cropOffset, QPointF(1, 0)) << "no further than the picture's edge";

    // The tick turns the copy drawn; the part stays on the same piece of the photo, whose
    // right edge is the turned copy's top.
    SlotOptions turned = page.slot(2).options();
    turned.rotate = 1;
    page.setOptions(2, turned);
    EXPECT_EQ(page.slot(2).cropOffset, QPointF(1, 0));
    EXPECT_EQ(CropToFill::partOfCopy(true, page.slotTable().turnedPicture(2)->himetric, across, page.slot(2).cropOffset)
                  .top(),
              0);
    // The offset stays in loaded-copy terms even when the turned copy is dragged: dragging it
    // upward by -100 ends at (-1, 0), the photo's left edge.
    page.dragCrop(2, PictureCopy::Turned, across, {0, -100});
    EXPECT_EQ(page.slot(2).cropOffset, QPointF(-1, 0));

    // Slot 1 leaves: slot 2 moves up with its part.
    page.discard(1);
    // Discarding slot 1 moves slot 2 up with both its crop offset and its rotate tick.
    EXPECT_EQ(page.slot(1).cropOffset, QPointF(-1, 0));
    EXPECT_EQ(page.slot(1).rotate, 1);

    changed.clear();
    page.centreCrop(1);
    EXPECT_EQ(page.slot(1).cropOffset, QPointF());
    // A second centring changes nothing and is not announced, so only one announcement for slot 1
    // is recorded.
    page.centreCrop(1);
    EXPECT_EQ(announcedSlots(changed), (std::vector<int>{1}));

    page.dragCrop(1, PictureCopy::Loaded, upright, {0.2, 0});
    // Taking a new picture resets the offset the previous drag set.
    page.takePicture(1, QStringLiteral("/bilder/neu.jpg"), solid(QSize(30, 20)), solid(QSize(20, 30)));
    EXPECT_EQ(page.slot(1).cropOffset, QPointF()) << "a new picture starts centred";
    page.dragCrop(3, PictureCopy::Loaded, upright, {0.2, 0});
    EXPECT_EQ(page.slot(3).cropOffset, QPointF()) << "a slot without a picture has nothing to drag";
}

TEST_F(ComposedPageTest, a_format_of_another_shape_centres_the_part_again)
{
    struct FormatCase {
        const char* name;
        int from;
        int to;
        bool centred;
    };
    // Square to square and the same format keep the drag. A change of aspect ratio, or removing
    // the format, re-centres.
    const FormatCase cases[] = {
        {"square to square", k9x9, k13x13, false}, {"same format again", k9x13, k9x13, false},
        {"9x13 to 10x15", k9x13, k10x15, true},    {"square to oblong", k10x10, k13x18, true},
        {"no format any more", k9x13, 0, true},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each iteration reuses slot 1. The new picture starts centred, so every case begins from
        // a centred offset.
        fill(1, c.from);
        // A 100x900 frame is much narrower than the 30x20 picture, so there is horizontal overhang
        // and the drag really moves the offset, which the next assert checks.
        page.dragCrop(1, PictureCopy::Loaded, QSizeF(100, 900), {0.5, 0});
        const QPointF dragged = page.slot(1).cropOffset;
        ASSERT_NE(dragged, QPointF());
        page.chooseFormat(1, c.to);
        EXPECT_EQ(page.slot(1).cropOffset, c.centred ? QPointF() : dragged);
    }
}
