// SPDX-License-Identifier: GPL-2.0-or-later
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include "Form1Fixture.h"
#include "QtPrinting.h"
#include "app/Form2.h"
#include "core/layout/PrintFormat.h"
#include "platform/base/ProgramVersion.h"
#include "platform/widgets/PictureBox.h"

using namespace PrintFormat;

namespace {

using Form1Start = Form1Fixture;

// At start, slot 1 is shown, going back is impossible, the forward button names slot 2 but is
// disabled, the print and save actions are disabled and `Command3` is hidden.
TEST_F(Form1Start, shows_slot_one_with_nothing_to_print)
{
    EXPECT_EQ(window->windowTitle(), "Kaleoform V" KALEOFORM_VERSION);
    EXPECT_EQ(window->aktuellesbild, 1);
    EXPECT_EQ(c().Label1->text(), "Bild Nr. 1");
    EXPECT_FALSE(c().Command5->isEnabled());
    EXPECT_EQ(c().Command5->text(), "Zurück nicht möglich");
    EXPECT_EQ(c().Command6->text(), "Vor zu Bild Nr. 2");
    EXPECT_FALSE(c().Command6->isEnabled());
    EXPECT_FALSE(c().Command8->isEnabled());
    for (QAction* item : {c().ganzseitendruck, c().speichern_unter, c().passbilddruck})
        EXPECT_FALSE(item->isEnabled()) << item->objectName().toStdString();
    EXPECT_FALSE(c().Command3->isVisible());
}

// The first-start sizes in twips; `Frame3`'s 1375 twips leave room for `Check3` at 960 plus its
// 375.
TEST_F(Form1Start, first_start_window_is_minimum_width_and_high_enough_for_every_check_box)
{
    const TwipsRect place = window->windowTwips();
    EXPECT_DOUBLE_EQ(place.width, 7155);
    EXPECT_DOUBLE_EQ(place.height, 7800);
    EXPECT_EQ(window->frames().frame2, (TwipsRect{120, 0, 4530, 7000}));
    EXPECT_DOUBLE_EQ(window->picture1Twips().width, 1945);
    EXPECT_DOUBLE_EQ(window->dataPanel().picture9.width, 1770);
    EXPECT_DOUBLE_EQ(window->dataPanel().frame3.height, 1375);
    EXPECT_GE(window->dataPanel().frame3.height, 960 + 375) << "Check3 fits inside Frame3";
}

TEST_F(Form1Start, menu_items_have_their_names_captions_and_shortcuts)
{
    struct Item {
        const char* name;
        const char* caption;
        QKeySequence shortcut;
    };
    // Object name, caption and shortcut for each action; `findChild` looks actions up by object
    // name, so renaming one fails this test. "über" has no shortcut.
    const Item items[] = {
        {"öffnen", "&Öffnen...", QKeySequence(QStringLiteral("Ctrl+O"))},
        {"speichern_unter", "&Speichern unter...", QKeySequence(QStringLiteral("Ctrl+S"))},
        {"Einfügen_zwischenablage", "&Einfügen aus Zwischenablage", QKeySequence(QStringLiteral("Ctrl+V"))},
        {"programm_Beenden", "Programm &Beenden", QKeySequence(QStringLiteral("Ctrl+Q"))},
        {"Bild_holen", "&Bild von Kamera holen", QKeySequence(QStringLiteral("Ctrl+K"))},
        {"ganzseitendruck", "&Ganzseitendruck", QKeySequence(QStringLiteral("Ctrl+F"))},
        {"passbilddruck", "&Passbilddruck", QKeySequence(QStringLiteral("Ctrl+P"))},
        {"Index", "&Index", QKeySequence(QStringLiteral("F1"))},
        {"über", "Ü&ber Kaleoform V" KALEOFORM_VERSION, QKeySequence()},
    };
    for (const Item& item : items) {
        const QAction* action = window->findChild<QAction*>(QString::fromUtf8(item.name));
        ASSERT_NE(action, nullptr) << item.name;
        EXPECT_EQ(action->text(), QString::fromUtf8(item.caption));
        EXPECT_EQ(action->shortcut(), item.shortcut);
    }
}

// Alt with the underlined letter opens a menu, as the letters in "&Datei" promise.
TEST_F(Form1Start, alt_and_a_menu_letter_open_that_menu)
{
    // Alt with D, E or H must open the menu of that object name.
    const std::pair<Qt::Key, const char*> menus[] = {{Qt::Key_D, "Datei"}, {Qt::Key_E, "Extras"}, {Qt::Key_H, "hilfe"}};
    for (const auto& [key, name] : menus) {
        SCOPED_TRACE(name);
        QMenu* menu = window->findChild<QMenu*>(QString::fromUtf8(name));
        ASSERT_NE(menu, nullptr);
        // Makes the window active before the key press reaches it.
        QApplication::setActiveWindow(window.get());
        QTest::keyClick(window.get(), key, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000));
        // The menu is hidden so the next key press starts with no open menu.
        menu->hide();
    }
}

// May return null; callers assert that it does not.
QAccessibleInterface* accessible(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// Screen readers hear each control as what it is, by a German name, and nothing hidden.
TEST_F(Form1Start, controls_have_their_roles_and_german_names_for_screen_readers)
{
    // Each format option reads as a radio button whose accessible name is its own text.
    for (int number = 1; number <= kCount; ++number) {
        QAccessibleInterface* face = accessible(&option(number));
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->role(), QAccessible::RadioButton) << option(number).objectName().toStdString();
        EXPECT_EQ(face->text(QAccessible::Name), option(number).text());
    }
    fillWithFormat(k10x15);
    // The accessible checked state follows the chosen format.
    EXPECT_TRUE(accessible(&option(k10x15))->state().checked);
    EXPECT_FALSE(accessible(&option(k9x9))->state().checked);

    const struct {
        QWidget* widget;
        QAccessible::Role role;
        const char* name;
    } named[] = {
        {window->findChild<QWidget*>(QStringLiteral("Picture1")), QAccessible::Graphic, "Seitenvorschau"},
        {c().Picture2, QAccessible::Graphic, "Aktuelles Bild"},
        {c().Text1, QAccessible::EditableText, "Datei des aktuellen Bildes"},
        {c().Command1, QAccessible::Button, "Öffnen"},
        {c().Check3, QAccessible::CheckBox, "Bild um 90° drehen"},
    };
    for (const auto& row : named) {
        SCOPED_TRACE(row.name);
        ASSERT_NE(row.widget, nullptr);
        QAccessibleInterface* face = accessible(row.widget);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->role(), row.role);
        EXPECT_EQ(face->text(QAccessible::Name), QString::fromUtf8(row.name));
    }

    // Every control a reader lists in the main window has a name; the hidden Command3 is none of them.
    std::vector<QAccessibleInterface*> pending = {accessible(window->centralWidget())};
    // A depth-first walk over the accessible tree with an explicit stack; grouping, client and
    // static-text items are containers or labels and need no name.
    while (!pending.empty()) {
        QAccessibleInterface* face = pending.back();
        pending.pop_back();
        for (int i = 0; i < face->childCount(); ++i) {
            QAccessibleInterface* child = face->child(i);
            ASSERT_NE(child, nullptr);
            EXPECT_NE(child->object(), c().Command3);
            const QAccessible::Role role = child->role();
            if (role != QAccessible::Grouping && role != QAccessible::Client && role != QAccessible::StaticText) {
                EXPECT_FALSE(child->text(QAccessible::Name).isEmpty()) << child->object()->objectName().toStdString();
            }
            pending.push_back(child);
        }
    }
}

using SlotControls = Form1Fixture;

// A filled slot without a format may be saved, but going forward and printing stay off until a
// format is chosen.
TEST_F(SlotControls, a_picture_without_format_cannot_go_on_until_a_format_is_chosen)
{
    fillCurrentSlot();
    EXPECT_FALSE(c().Command6->isEnabled());
    EXPECT_FALSE(c().Command8->isEnabled());
    EXPECT_TRUE(c().speichern_unter->isEnabled());

    chooseFormat(k9x13);
    EXPECT_TRUE(c().Command6->isEnabled());
    EXPECT_TRUE(c().Command8->isEnabled());
    EXPECT_EQ(window->slots[1].chosenFormat(), k9x13);
}

// The options are exclusive; a second click on the chosen one keeps it, and the slot's bytes show
// 255 for it and 0 for the old one.
TEST_F(SlotControls, choosing_a_format_unchooses_the_others_and_clicking_again_keeps_it)
{
    fillWithFormat(k9x9);
    chooseFormat(k13x18);
    EXPECT_FALSE(option(k9x9).isChecked());
    chooseFormat(k13x18);
    EXPECT_TRUE(option(k13x18).isChecked());
    EXPECT_EQ(window->slots[1].formats[std::size_t(k13x18 - 1)], 255);
    EXPECT_EQ(window->slots[1].formats[std::size_t(k9x9 - 1)], 0);
}

// Going forward to an empty slot turns printing and saving off; going back restores slot 1's
// format, print button and file path.
TEST_F(SlotControls, an_empty_next_slot_disables_printing_until_going_back)
{
    fillWithFormat(k9x9);
    goForward();
    EXPECT_EQ(window->aktuellesbild, 2);
    EXPECT_EQ(c().Label1->text(), "Bild Nr. 2");
    EXPECT_EQ(c().Command5->text(), "Zurück zu Bild Nr. 1");
    EXPECT_FALSE(c().Command8->isEnabled());
    EXPECT_FALSE(c().speichern_unter->isEnabled());

    c().Command5->click();
    EXPECT_EQ(window->aktuellesbild, 1);
    EXPECT_TRUE(c().Command8->isEnabled());
    EXPECT_TRUE(option(k9x9).isChecked());
    EXPECT_EQ(c().Text1->text(), "/bilder/urlaub.jpg");
}

TEST_F(SlotControls, fourth_slot_says_last_picture_reached)
{
    // Fills slots 1 to 3 and moves on each time, ending on slot 4.
    for (int slot = 1; slot < 4; ++slot) {
        fillWithFormat(k9x9);
        goForward();
    }
    EXPECT_EQ(c().Label1->text(), "Bild Nr. 4");
    EXPECT_EQ(c().Command6->text(), "Letztes Bild erreicht");
    fillWithFormat(k7x10);
    EXPECT_FALSE(c().Command6->isEnabled());
    EXPECT_TRUE(c().Command8->isEnabled());
}

// Two 13x18 pictures leave no room: slot 3 sets `fehler` to 1, disables the main window and all
// nine options, and opens `Form2`; OK leads back to slot 2 and clears `fehler`.
TEST_F(SlotControls, two_13x18_refuse_slot_three_and_ok_leads_back_to_slot_two)
{
    fillWithFormat(k13x18);
    goForward();
    fillWithFormat(k13x18);
    goForward();

    EXPECT_EQ(window->aktuellesbild, 3);
    EXPECT_EQ(window->fehler, 1);
    EXPECT_FALSE(window->isEnabled());
    for (int number = 1; number <= 9; ++number) {
        EXPECT_FALSE(option(number).isEnabled()) << number;
        EXPECT_FALSE(option(number).isChecked()) << number;
    }
    Form2& message = window->form2();
    ASSERT_TRUE(message.isVisible());
    EXPECT_EQ(message.Text1()->toPlainText(),
              "Der Platz der zu bedruckenden Seite reicht nicht mehr für ein weiteres Bild aus.");

    message.Command1()->click();
    EXPECT_FALSE(message.isVisible());
    EXPECT_EQ(window->aktuellesbild, 2);
    EXPECT_TRUE(window->isEnabled());
    EXPECT_EQ(window->fehler, 0);
    EXPECT_TRUE(option(k13x18).isChecked());
}

// After two 10x15, slot 3 is given 7x10 as its only enabled and chosen option.
TEST_F(SlotControls, two_10x15_give_slot_three_7x10_and_nothing_else)
{
    fillWithFormat(k10x15);
    goForward();
    fillWithFormat(k10x15);
    goForward();

    EXPECT_TRUE(option(k7x10).isChecked());
    for (int number = 1; number <= 8; ++number)
        EXPECT_FALSE(option(number).isEnabled()) << number;
    EXPECT_TRUE(option(k7x10).isEnabled());
    EXPECT_EQ(window->slots[3].chosenFormat(), k7x10);
    EXPECT_TRUE(window->Timer1().isActive()) << "the automatic choice re-lays the panel";
}

TEST_F(SlotControls, slot_four_after_three_small_offers_small_formats_but_not_after_a_10x15)
{
    fillWithFormat(k9x9);
    goForward();
    fillWithFormat(k9x11);
    goForward();
    fillWithFormat(k7x10);
    goForward();
    // One character per option 1 to 9, '1' meaning enabled: after 9x9, 9x11 and 7x10, options 1 to
    // 5 and 9 are offered.
    const char* expected = "111110001";
    for (int number = 1; number <= 9; ++number)
        EXPECT_EQ(option(number).isEnabled(), expected[number - 1] == '1') << number;
    EXPECT_TRUE(window->isEnabled());

    // Changing slot 3 to 10x15 and going on again sets `fehler`; OK returns to slot 3.
    c().Command5->click();
    chooseFormat(k10x15);
    goForward();
    EXPECT_EQ(window->fehler, 1);
    window->form2().Command1()->click();
    EXPECT_EQ(window->aktuellesbild, 3);
}

TEST_F(SlotControls, check2_alone_stores_the_flag_without_redrawing_or_arranging)
{
    fillWithFormat(k9x9);
    // Stops the tick that `fillWithFormat` started, so that any change in `arrangementCount` comes
    // from the clicks below.
    window->Timer1().stop();
    const int arranged = window->arrangementCount();

    c().Check2->click();
    EXPECT_EQ(window->slots[1].cutMarks, 1);
    EXPECT_EQ(window->arrangementCount(), arranged);
    EXPECT_FALSE(window->Timer1().isActive());

    // `Check1` and `Check3` each arrange the panel once, immediately, while `Check2` only stores
    // its flag.
    c().Check1->click();
    EXPECT_EQ(window->slots[1].keepAspect, 1);
    EXPECT_EQ(window->arrangementCount(), arranged + 1);
    c().Check3->click();
    EXPECT_EQ(window->slots[1].rotate, 1);
    EXPECT_EQ(window->arrangementCount(), arranged + 2);
}

TEST_F(SlotControls, navigation_copies_the_slot_without_re_laying_the_panel)
{
    fillWithFormat(k9x9);
    goForward();
    fillWithFormat(k13x18);
    window->Timer1().stop();
    const int arranged = window->arrangementCount();

    // Going back shows slot 1's format, starts no timer and arranges nothing, and slot 2 keeps
    // 13x18.
    c().Command5->click();
    EXPECT_TRUE(option(k9x9).isChecked());
    EXPECT_FALSE(option(k13x18).isChecked());
    EXPECT_FALSE(window->Timer1().isActive());
    EXPECT_EQ(window->arrangementCount(), arranged);
    EXPECT_EQ(window->slots[2].chosenFormat(), k13x18);
}

TEST_F(SlotControls, several_format_clicks_in_a_row_start_one_timer_tick)
{
    fillCurrentSlot();
    const int arranged = window->arrangementCount();
    // Each click restarts the pending timer instead of arranging; after it fires once, within two
    // seconds, there is one arrangement more.
    chooseFormat(k9x9);
    chooseFormat(k9x11);
    chooseFormat(k9x13);
    ASSERT_TRUE(window->Timer1().isActive());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->Timer1().isActive(); }, 2000));
    EXPECT_EQ(window->arrangementCount(), arranged + 1);
}

TEST_F(SlotControls, a_greyed_check_box_goes_on_and_off_when_clicked)
{
    fillWithFormat(k9x9);
    SlotOptions greyed = window->slots[1].options();
    // 2 is the greyed state; clicks then go 1, 0, 1.
    greyed.keepAspect = 2; // as a settings file can hold it
    window->page().setOptions(1, greyed);
    window->ShowCurrentSlot();
    ASSERT_EQ(c().Check1->value(), 2);
    std::vector<int> values;
    for (int click = 0; click < 3; ++click) {
        c().Check1->click();
        values.push_back(window->slots[1].keepAspect);
    }
    EXPECT_EQ(values, (std::vector<int>{1, 0, 1}));
}

TEST_F(SlotControls, closing_the_message_window_counts_as_ok)
{
    fillWithFormat(k13x18);
    goForward();
    fillWithFormat(k13x18);
    goForward();
    ASSERT_TRUE(window->form2().isVisible());
    // Closing `Form2` by its window frame does what OK does: back to slot 2, `fehler` cleared,
    // window enabled.
    window->form2().close();
    EXPECT_FALSE(window->form2().isVisible());
    EXPECT_TRUE(window->isEnabled());
    EXPECT_EQ(window->aktuellesbild, 2);
    EXPECT_EQ(window->fehler, 0);
}

TEST_F(SlotControls, form2_with_the_clipboard_message_stays_at_the_current_slot)
{
    fillWithFormat(k9x9);
    goForward();
    // Message 2 is the empty-clipboard text; unlike the no-room message, its OK keeps the current
    // slot.
    window->page().setMessage(2); // no picture in the clipboard
    window->setEnabled(false);
    window->form2().show();
    EXPECT_EQ(window->form2().Text1()->toPlainText(), "Es befindet sich kein Bild in der Zwischenablage.");
    window->form2().Command1()->click();
    EXPECT_EQ(window->aktuellesbild, 2);
    EXPECT_TRUE(window->isEnabled());
    EXPECT_EQ(window->fehler, 0);
}

} // namespace
