// SPDX-License-Identifier: GPL-2.0-or-later
#include <QCheckBox>
#include <QImageWriter>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>

#include "FakeClipboard.h"
#include "Form1Fixture.h"
#include "QtPrinting.h"
#include "app/Form2.h"
#include "app/Form4.h"
#include "core/layout/PrintFormat.h"
#include "sources/Form6.h"

using namespace PrintFormat;

namespace {

// Drives loading through the window's own entry points rather than through real dialogs: a file
// arrives via the open dialog's fields and a paste via the fake clipboard plus the paste button.
class Loading : public Form1Fixture {
protected:
    void SetUp() override { Form1Fixture::SetUp(); }

    // What the open dialog hands over after the user opened `path`.
    void openFile(const QString& path, const Picture& picture)
    {
        // The dialog's fields are filled directly and the window's open handler is called without
        // the dialog being shown; the picture used is the one in picEndbild, while the path is
        // only recorded as the slot's source.
        Form6& dialog = window->form6();
        dialog.dateiname = path;
        dialog.picEndbild = picture;
        window->datei_öffnen();
    }
    void paste(const Picture& picture)
    {
        // The picture must be on the fake clipboard before the click, because the paste button
        // reads the clipboard when it is clicked.
        clipboard.put(picture);
        c().Command2->click();
    }
};

// Slot 1 is empty here, so no replace question comes; Status 2 and a running Timer1 show the load
// finished and a re-arrangement is pending.
TEST_F(Loading, a_file_into_an_empty_slot_fills_both_lists_with_the_turned_copy)
{
    openFile(QStringLiteral("/bilder/a.jpg"), numberedPicture(7, QSize(40, 30)));
    EXPECT_EQ(window->slots[1].source, "/bilder/a.jpg");
    EXPECT_EQ(c().Text1->text(), "/bilder/a.jpg");
    ASSERT_EQ(window->ImageList1.count(), 1);
    ASSERT_EQ(window->ImageList2.count(), 1);
    EXPECT_EQ(window->ImageList1.item(1).image.size(), QSize(40, 30));
    // ImageList2 holds the copy turned by a quarter, so 40 × 30 becomes 30 × 40, and its himetric
    // size is the first list's size with width and height swapped.
    EXPECT_EQ(window->ImageList2.item(1).image.size(), QSize(30, 40));
    EXPECT_EQ(window->ImageList2.item(1).himetric, window->ImageList1.item(1).himetric.transposed());
    EXPECT_EQ(window->Status, 2);
    EXPECT_TRUE(window->isEnabled());
    EXPECT_FALSE(window->form4().isVisible());
    EXPECT_TRUE(window->Timer1().isActive()) << "the page is re-arranged after loading";
}

// Each pass after the first steps forward to the next slot, so slots 1, 2 and 3 hold pictures 1, 2
// and 3; clicking Command5 then walks back to slot 1.
TEST_F(Loading, replacing_slot_one_of_three_keeps_the_lists_in_slot_order)
{
    for (int number = 1; number <= 3; ++number) {
        if (number > 1)
            goForward();
        openFile(QStringLiteral("/bilder/%1.jpg").arg(number), numberedPicture(number));
        chooseFormat(k9x9);
    }
    while (window->aktuellesbild > 1)
        c().Command5->click();

    // Queued answers are handed to the next question in order, so this Yes confirms replacing the
    // filled slot before the question is even asked.
    dialogs.queueAnswer(Dialogs::Answer::Yes);
    openFile(QStringLiteral("/bilder/neu.jpg"), numberedPicture(9));
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].title, "Bild entfernen");
    EXPECT_EQ(dialogs.messages()[0].text,
              "Soll das aktuelle Bild wirklich verworfen und durch ein anderes Bild ersetzt werden?");
    // Picture 9 takes index 1 in both lists and 2 and 3 stay behind it, so the replacement happens
    // in place instead of being appended.
    EXPECT_EQ(listNumbers(window->ImageList1), (std::vector<int>{9, 2, 3}));
    EXPECT_EQ(listNumbers(window->ImageList2), (std::vector<int>{9, 2, 3}));
    EXPECT_EQ(window->slots[1].source, "/bilder/neu.jpg");
}

// Slot 2 is the last filled slot; replacing it swaps its entry at index 2 in both lists, giving
// {1, 3} and not {1, 2, 3}.
TEST_F(Loading, replacing_the_last_filled_slot_swaps_its_pictures)
{
    openFile(QStringLiteral("/bilder/1.jpg"), numberedPicture(1));
    chooseFormat(k9x9);
    goForward();
    openFile(QStringLiteral("/bilder/2.jpg"), numberedPicture(2));
    dialogs.queueAnswer(Dialogs::Answer::Yes);
    openFile(QStringLiteral("/bilder/3.jpg"), numberedPicture(3));
    EXPECT_EQ(listNumbers(window->ImageList1), (std::vector<int>{1, 3}));
    EXPECT_EQ(listNumbers(window->ImageList2), (std::vector<int>{1, 3}));
}

// Check3 is the turn option; loading a file leaves both the box and the slot's rotate value at 1.
TEST_F(Loading, a_file_keeps_the_turn_option_as_it_was)
{
    c().Check3->click();
    openFile(QStringLiteral("/bilder/a.jpg"), numberedPicture(1));
    EXPECT_TRUE(c().Check3->isChecked());
    EXPECT_EQ(window->slots[1].rotate, 1);
}

// No keeps slot 1 and its list entry. Command1 then opens the open dialog and disables the main
// window, and cancelling re-enables it without touching the slot.
TEST_F(Loading, answering_no_keeps_the_slot_and_a_cancelled_dialog_changes_nothing)
{
    openFile(QStringLiteral("/bilder/1.jpg"), numberedPicture(1));
    dialogs.queueAnswer(Dialogs::Answer::No);
    openFile(QStringLiteral("/bilder/2.jpg"), numberedPicture(2));
    EXPECT_EQ(window->slots[1].source, "/bilder/1.jpg");
    EXPECT_EQ(listNumbers(window->ImageList1), (std::vector<int>{1}));

    c().Command1->click();
    EXPECT_FALSE(window->isEnabled());
    EXPECT_TRUE(window->form6().isVisible());
    window->form6().cmdAbbruch()->click();
    EXPECT_TRUE(window->isEnabled());
    EXPECT_FALSE(window->form6().isVisible());
    EXPECT_EQ(window->slots[1].source, "/bilder/1.jpg");
    EXPECT_EQ(listNumbers(window->ImageList1), (std::vector<int>{1}));
}

// A paste records a fixed text as its source instead of a path, and it clears the turn option that
// was on beforehand.
TEST_F(Loading, a_paste_takes_the_clipboard_picture_and_resets_the_turn_option)
{
    c().Check3->click();
    ASSERT_EQ(window->slots[1].rotate, 1);
    paste(numberedPicture(5, QSize(64, 48)));

    EXPECT_EQ(window->slots[1].source, "Aus der Zwischenablage kopiert");
    EXPECT_FALSE(c().Check3->isChecked());
    EXPECT_EQ(window->slots[1].rotate, 0);
    EXPECT_EQ(listNumbers(window->ImageList1), (std::vector<int>{5}));
    EXPECT_TRUE(window->isEnabled());
}

// The paste question has its own wording, including a line break, and differs from the file
// question.
TEST_F(Loading, pasting_over_a_picture_asks_first)
{
    paste(numberedPicture(1));
    dialogs.queueAnswer(Dialogs::Answer::No);
    paste(numberedPicture(2));
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text,
              "Soll das aktuelle Bild wirklich verworfen und mit dem in der "
              "Zwischenablage\nbefindlichen Bild ersetzt werden?");
    EXPECT_EQ(listNumbers(window->ImageList1), (std::vector<int>{1}));
    EXPECT_TRUE(window->isEnabled());
}

// With nothing on the clipboard the paste button does nothing at all, while Einfügen sets error 2
// and shows Form2 with the main window disabled until Form2's Command1 is clicked.
TEST_F(Loading, an_empty_clipboard_does_nothing_on_the_button_and_shows_message_two_on_paste)
{
    c().Command2->click();
    EXPECT_TRUE(window->isEnabled());
    EXPECT_TRUE(window->slots[1].source.isEmpty());

    window->Einfügen();
    EXPECT_EQ(window->fehler, 2);
    EXPECT_FALSE(window->isEnabled());
    EXPECT_EQ(window->form2().Text1()->toPlainText(), "Es befindet sich kein Bild in der Zwischenablage.");
    EXPECT_TRUE(window->slots[1].source.isEmpty());
    window->form2().Command1()->click();
    EXPECT_TRUE(window->isEnabled());
}

// A picture 600 rows high gives a maximum of 601 and ends at 600. Since 600 / 601 is 99.8 %, the
// label showing 99 means the percentage is cut down, not rounded.
TEST_F(Loading, progress_runs_once_per_row_and_ends_below_100_percent)
{
    openFile(QStringLiteral("/bilder/hoch.jpg"), numberedPicture(1, QSize(8, 600)));
    EXPECT_EQ(window->form4().ProgressBar1()->maximum(), 601);
    EXPECT_EQ(window->form4().ProgressBar1()->value(), 600);
    EXPECT_EQ(window->form4().lblProzent()->text(), " 99 % abgeschlossen");
}

// The JPEG is written to disk and opened through the dialog's own button, so the file's contents
// are actually read.
TEST_F(Loading, a_real_file_through_the_open_dialog_lands_in_the_slot)
{
    QImage photo(1600, 900, QImage::Format_RGB32);
    photo.fill(QColor(20, 140, 60));
    const QString path = folder() + QStringLiteral("/Foto.JPG");
    ASSERT_TRUE(QImageWriter(path, "jpeg").write(photo));

    c().Command1->click();
    Form6& dialog = window->form6();
    dialog.dateiname = path; // the user's choice in the file list
    dialog.cmdÖffnen_Click();

    EXPECT_EQ(window->slots[1].source, path);
    // Both sides are scaled by the same factor, so 1600 × 900 becomes 1200 × 675 and keeps its
    // 16:9 shape; the turned copy is 675 × 1200.
    EXPECT_EQ(window->ImageList1.item(1).image.size(), QSize(1200, 675));
    EXPECT_EQ(window->ImageList2.item(1).image.size(), QSize(675, 1200));
    EXPECT_TRUE(window->isEnabled());
    EXPECT_FALSE(dialog.isVisible());
}

} // namespace
