// SPDX-License-Identifier: GPL-2.0-or-later
#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "Form1Fixture.h"
#include "QtPrinting.h"
#include "core/layout/PrintFormat.h"
#include "layout/PagePreview.h"
#include "platform/widgets/PictureBox.h"

using namespace PrintFormat;

namespace {

// Adds slot helpers on top of the fixture. Check1 is keep aspect, Check2 is cut marks and Check3
// is turn; Command5 steps back a slot and Command4 discards the current slot.
class SlotPictures : public Form1Fixture {
protected:
    // Fills slots 1 … n with pictures 1 … n, each with the given format, and stays at slot n.
    void fillSlots(std::initializer_list<int> formats)
    {
        // number is both the slot and the picture number. Stepping forward happens only from the
        // second entry on, so an empty list fills nothing.
        int number = 1;
        for (int format : formats) {
            if (number > 1)
                goForward();
            putPicture(number, QStringLiteral("/bilder/bild%1.jpg").arg(number));
            chooseFormat(format);
            ++number;
        }
    }
    // Only moves backward; when slot is at or above the current slot, nothing happens.
    void goTo(int slot)
    {
        while (window->aktuellesbild > slot)
            c().Command5->click();
    }
    // Timer1 is stopped first so that a pending re-arrangement cannot run later and change the
    // frames after the direct call.
    void arrangeNow()
    {
        window->Timer1().stop();
        window->Command3_Click();
    }
    // k is expected to be between 1 and 4, the slots these tests use; the returned pointer is
    // dereferenced without a check.
    const SlotFrame& frame(int k) const { return *window->Picture1().slotFrame(k); }
    QString discardQuestion() const
    {
        // The discard question is compared word for word, line breaks included.
        return QStringLiteral("Hinweis: Falls das Bild auf eine Datei verweist, so wird diese nicht gelöscht.\n\n"
                              "Soll dieses Bild wirklich entfernt werden?");
    }
};

// Slot 3 gets cut marks and turn, and slot 2's keep aspect is toggled. After slot 2 is discarded,
// slot 2 shows slot 3's values, so slot 2's own toggle is lost and each moved slot carries its own
// format and options.
TEST_F(SlotPictures, discarding_slot_two_of_four_moves_the_later_pictures_up)
{
    fillSlots({k9x9, k9x11, k9x13, k10x10});
    // Every slot's options differ, so a slot that moves must bring its own.
    goTo(3);
    c().Check2->click();
    c().Check3->click();
    c().Command5->click();
    c().Check1->click();
    dialogs.queueAnswer(Dialogs::Answer::Yes);
    c().Command4->click();

    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].title, "Bild entfernen");
    EXPECT_EQ(dialogs.messages()[0].text, discardQuestion());
    EXPECT_EQ(window->aktuellesbild, 2);
    EXPECT_EQ(window->slots[2].source, "/bilder/bild3.jpg");
    EXPECT_EQ(window->slots[2].chosenFormat(), k9x13);
    EXPECT_EQ(window->slots[2].keepAspect, 0);
    EXPECT_EQ(window->slots[2].cutMarks, 1);
    EXPECT_EQ(window->slots[2].rotate, 1);
    EXPECT_EQ(window->slots[3].source, "/bilder/bild4.jpg");
    EXPECT_EQ(window->slots[3].chosenFormat(), k10x10);
    EXPECT_EQ(window->slots[3].cutMarks, 0);
    // Slot 4 falls back to a default ImageSlot, because nothing moves up into it.
    EXPECT_EQ(window->slots[4], ImageSlot{});
    EXPECT_EQ(listNumbers(window->ImageList1), (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(listNumbers(window->ImageList2), (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(c().Text1->text(), "/bilder/bild3.jpg");
    EXPECT_TRUE(option(k9x13).isChecked());
    EXPECT_TRUE(c().Check3->isChecked());
    EXPECT_FALSE(c().Check1->isChecked());
}

// Removing the last filled slot leaves slot 1 untouched and turns the print button (Command8) off.
TEST_F(SlotPictures, discarding_the_last_filled_slot_empties_it_and_keeps_the_earlier_pictures)
{
    fillSlots({k9x9, k9x11});
    dialogs.queueAnswer(Dialogs::Answer::Yes);
    c().Command4->click();
    EXPECT_EQ(window->slots[2], ImageSlot{});
    EXPECT_EQ(listNumbers(window->ImageList1), (std::vector<int>{1}));
    EXPECT_EQ(listNumbers(window->ImageList2), (std::vector<int>{1}));
    EXPECT_FALSE(c().Command8->isEnabled());
}

// Slot 4 loses only its source and pictures; its format k7x10 and its cut marks stay.
TEST_F(SlotPictures, discarding_slot_four_keeps_its_format_and_options)
{
    fillSlots({k9x9, k9x9, k9x9, k7x10});
    c().Check2->click();
    dialogs.queueAnswer(Dialogs::Answer::Yes);
    c().Command4->click();
    EXPECT_TRUE(window->slots[4].source.isEmpty());
    EXPECT_EQ(window->slots[4].chosenFormat(), k7x10);
    EXPECT_EQ(window->slots[4].cutMarks, 1);
    EXPECT_TRUE(option(k7x10).isChecked());
    EXPECT_EQ(window->ImageList1.count(), 3);
    EXPECT_EQ(window->ImageList2.count(), 3);
}

// Slot 3 is empty, so Command4 asks nothing. Back on slot 2, a No answer keeps both the source and
// the list entries.
TEST_F(SlotPictures, discarding_an_empty_slot_asks_nothing_and_no_changes_nothing)
{
    fillSlots({k9x9, k9x11});
    goForward();
    c().Command4->click();
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(window->slots[2].source, "/bilder/bild2.jpg");

    c().Command5->click();
    dialogs.queueAnswer(Dialogs::Answer::No);
    c().Command4->click();
    EXPECT_EQ(window->slots[2].source, "/bilder/bild2.jpg");
    EXPECT_EQ(listNumbers(window->ImageList1), (std::vector<int>{1, 2}));
}

// Four 9 × 9 slots, then k13x13 on slot 3, which needs a Yes to confirm. Slot 4 loses its source
// at once, but its list entries stay until slot 4 is current and the redraw runs; the preview then
// turns grey (C0C0C0) and the entries are dropped.
TEST_F(SlotPictures, an_empty_current_slot_shows_grey_and_drops_its_stale_pictures)
{
    fillSlots({k9x9, k9x9, k9x9, k9x9});
    // A large slot 3 leaves no room for slot 4: it loses its source, its pictures stay listed.
    goTo(3);
    dialogs.queueAnswer(Dialogs::Answer::Yes);
    chooseFormat(k13x13);
    arrangeNow();
    ASSERT_TRUE(window->slots[4].source.isEmpty());
    ASSERT_EQ(window->ImageList1.count(), 4);
    goForward();
    ASSERT_EQ(window->aktuellesbild, 4);
    window->Timer1_Timer(); // the redraw that follows every change of the current slot
    EXPECT_EQ(window->controls().Picture2->drawing().pixelColor(1, 1), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(listNumbers(window->ImageList1), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(listNumbers(window->ImageList2), (std::vector<int>{1, 2, 3}));
}

// Timer1 is stopped after the panel is laid out, so the drawing checked here is the one made right
// after the keep-aspect click.
TEST_F(SlotPictures, the_current_preview_draws_the_turned_copy_fitted_on_white)
{
    fillSlots({k10x15});
    window->LayoutDataPanel();
    window->Timer1().stop();
    c().Check1->click(); // keep aspect: the box turns white around the picture
    const QImage& drawing = c().Picture2->drawing();
    const QSize size = drawing.size();
    EXPECT_EQ(drawing.pixelColor(size.width() / 2, size.height() / 2).red(), 1);
    EXPECT_EQ(drawing.pixelColor(1, size.height() / 2), QColor(Qt::white)) << "a 4:3 picture leaves white sides";
}

// Frame widths are measured in 21ths of the outer width; a 9 × 9 slot on an outer width of 210
// gives 90.
TEST_F(SlotPictures, arranging_places_the_frames_and_the_chosen_copies)
{
    fillSlots({k9x9, k9x11, k10x13, k7x10});
    arrangeNow();
    const double p1w = window->Picture1().outerWidth();
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(frame(k).isVisible());
        EXPECT_GT(frame(k).width(), 0);
        EXPECT_TRUE(frame(k).hasDrawing());
    }
    EXPECT_NEAR(frame(1).width(), 9 * p1w / 21, 1e-9);
    // Upright frames without the rotate option show the turned copy (30 × 40 here).
    EXPECT_EQ(frame(1).picture().size(), QSize(30, 40));
}

// Toggling cut marks redraws the frame at once, and arrangementCount stays the same; a later
// arrangement must draw them again.
TEST_F(SlotPictures, cut_marks_show_in_the_preview_as_soon_as_the_slot_asks_for_them)
{
    fillSlots({k9x9, k9x13});
    arrangeNow();
    const int arranged = window->arrangementCount();
    EXPECT_FALSE(frame(2).hasCutMarks());

    c().Check2->click(); // on slot 2
    EXPECT_TRUE(frame(2).hasCutMarks());
    EXPECT_FALSE(frame(1).hasCutMarks());
    EXPECT_EQ(window->arrangementCount(), arranged) << "the marks need no new arrangement";

    arrangeNow();
    EXPECT_TRUE(frame(2).hasCutMarks()) << "an arrangement draws them again";
    c().Check2->click();
    EXPECT_FALSE(frame(2).hasCutMarks());
}

// setOptions sets k13x18 as slot 4's chosen format without going through the controls. The frame
// stays visible but zero wide, and the source is kept.
TEST_F(SlotPictures, a_large_slot_four_stays_frameless_and_keeps_its_picture)
{
    fillSlots({k9x9, k9x9, k9x9});
    goForward();
    putPicture(4, QStringLiteral("/bilder/gross.jpg"));
    SlotOptions older = window->slots[4].options();
    older.formats[std::size_t(k13x18 - 1)] = SlotOptions::kChosen; // as an older page could hold it
    window->page().setOptions(4, older);
    arrangeNow();
    EXPECT_TRUE(frame(4).isVisible());
    EXPECT_EQ(frame(4).width(), 0);
    EXPECT_EQ(window->slots[4].source, "/bilder/gross.jpg");
}

// Once slot 1 takes k13x18, slot 4's source is cleared. Returning to 9 × 9 does not bring it back,
// and its frame has no drawing.
TEST_F(SlotPictures, changing_slot_one_to_a_large_format_drops_slot_four_for_good)
{
    fillSlots({k9x9, k9x9, k9x9, k9x9});
    goTo(1);
    dialogs.queueAnswer(Dialogs::Answer::Yes); // the user agrees to take picture 4 off the page
    chooseFormat(k13x18);
    arrangeNow();
    EXPECT_TRUE(window->slots[4].source.isEmpty());
    EXPECT_FALSE(frame(4).isVisible());

    chooseFormat(k9x9);
    arrangeNow();
    EXPECT_TRUE(window->slots[4].source.isEmpty());
    EXPECT_FALSE(frame(4).hasDrawing());
}

// The zero-delay timer fires inside Command3_Click while it lets events through, so the click
// lands mid-arrangement. A second arrangement giving the same rectangle shows the first one
// already ended with the post-click state.
TEST_F(SlotPictures, a_click_while_the_preview_draws_leaves_the_newest_arrangement_on_screen)
{
    fillSlots({k9x9, k9x9});
    goTo(1);
    arrangeNow();
    // The click arrives while the preview lets events through to draw slot 1.
    QTimer::singleShot(0, window.get(), [this] { c().Check1->click(); });
    window->Command3_Click();
    const QRectF drawnAfterClick = frame(1).pictureRect();

    window->Command3_Click();
    EXPECT_EQ(drawnAfterClick, frame(1).pictureRect());
    EXPECT_LT(drawnAfterClick.width(), frame(1).width()) << "slot 1 keeps its aspect now";
}

// chooseFormat starts Timer1 again. Waiting up to two seconds for exactly one more arrangement
// shows the timer re-arranges once, and slot 1 is then 13/21 of the outer width.
TEST_F(SlotPictures, a_format_choice_re_arranges_once_after_the_timer)
{
    fillSlots({k9x9});
    window->Timer1().stop();
    const int arranged = window->arrangementCount();
    chooseFormat(k13x13);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->arrangementCount() == arranged + 1; }, 2000));
    EXPECT_NEAR(frame(1).width(), 13 * window->Picture1().outerWidth() / 21, 1e-9);
}

} // namespace
