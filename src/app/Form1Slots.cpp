// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/Form1.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QStringList>

#include "app/Form2.h"
#include "core/layout/FormatRules.h"
#include "core/layout/PrintFormat.h"
#include "core/units/WindowCodes.h"
#include "platform/base/FileSystemNames.h"
#include "platform/widgets/CheckBox.h"

// Returns the 1-based number of the first checked format option, or 0 when none is checked.
int Form1::chosenOption() const
{
    for (int i = 0; i < PrintFormat::kCount; ++i)
        if (m_controls.options[std::size_t(i)]->isChecked())
            return i + 1;
    return 0;
}

// Copies the controls into the current slot, then updates the slot label and the back and forward
// buttons. It applies the format rules, then enables the picture actions and the go-on buttons
// from the resulting state.
void Form1::SyncCurrentSlot()
{
    const Form1Controls& c = m_controls;
    c.Text1->setText(FileSystemNames::displayed(currentSlot().source));
    SlotOptions shown;
    for (int i = 0; i < PrintFormat::kCount; ++i)
        shown.formats[std::size_t(i)] = c.options[std::size_t(i)]->isChecked() ? SlotOptions::kChosen : 0;
    shown.keepAspect = std::uint8_t(c.Check1->value());
    shown.cutMarks = std::uint8_t(c.Check2->value());
    shown.rotate = std::uint8_t(c.Check3->value());
    shown.fillFrame = std::uint8_t(c.Check4->value());
    m_page.setOptions(aktuellesbild, shown);

    c.Label1->setText(QStringLiteral("Bild Nr. %1").arg(aktuellesbild));
    // With aktuellesbild 1 the back button is disabled; with 3 it reads "Zurück zu Bild Nr. 2".
    c.Command5->setEnabled(aktuellesbild > 1);
    c.Command5->setText(aktuellesbild > 1 ? QStringLiteral("Zurück zu Bild Nr. %1").arg(aktuellesbild - 1)
                                          : QStringLiteral("Zurück nicht möglich"));
    // Command6 is only disabled here at the last slot; below it, its enabled state is decided
    // after the rules.
    if (aktuellesbild < kSlotCount) {
        c.Command6->setText(QStringLiteral("Vor zu Bild Nr. %1").arg(aktuellesbild + 1));
    } else {
        c.Command6->setEnabled(false);
        c.Command6->setText(QStringLiteral("Letztes Bild erreicht"));
    }
    // The rules may check or uncheck options, so chosenOption is read only after them.
    ApplyFormatRules();

    // A picture counts as present when Text1 shows a source name.
    const bool hasPicture = !c.Text1->text().isEmpty();
    for (QAction* item : {c.ganzseitendruck, c.speichern_unter, c.passbilddruck})
        item->setEnabled(hasPicture);
    const bool canGoOn = hasPicture && chosenOption() != 0;
    // Going forward needs a picture, a chosen format and a slot after this one; Command8 needs
    // only the first two.
    c.Command6->setEnabled(canGoOn && aktuellesbild < kSlotCount);
    c.Command8->setEnabled(canGoOn);
}

// Passes the current slot number and the formats chosen in slots 1 to 3, then applies the outcome
// to the option buttons.
void Form1::ApplyFormatRules()
{
    const FormatRules::Outcome outcome
        = FormatRules::apply(aktuellesbild, slots[1].chosenFormat(), slots[2].chosenFormat(), slots[3].chosenFormat());
    for (int i = 0; i < PrintFormat::kCount; ++i) {
        QRadioButton* option = m_controls.options[std::size_t(i)];
        option->setEnabled(outcome.enabled[std::size_t(i)]);
        // Unchoosing happens before choosing, so outcome.choose, a 1-based option number, wins for
        // its own option.
        if (outcome.unchoose[std::size_t(i)])
            option->setChecked(false);
    }
    if (outcome.choose != 0)
        m_controls.options[std::size_t(outcome.choose - 1)]->setChecked(true);
    // A refusal means the page has no room for the current slot.
    if (outcome.refuse)
        refuseSlot();
}

// Disables the main window and shows the message window with the page-full code. That window's
// "OK" moves the page back one slot and enables the main window again.
void Form1::refuseSlot()
{
    m_page.setMessage(MessageCode::PageFull);
    setEnabled(false);
    form2().show();
    form2().raise();
}

// The slot comes as a copy: each assignment below may run a handler that stores the
// half-filled controls back into the current slot.
void Form1::fillControlsFromSlot(ImageSlot slot)
{
    // m_fillingControls stays true until this method returns, including inside handlers run by the
    // assignments below, and is restored even if it was already set.
    const QScopedValueRollback filling(m_fillingControls, true);
    const Form1Controls& c = m_controls;
    c.Text1->setText(FileSystemNames::displayed(slot.source));
    c.Check1->setValue(slot.keepAspect);
    c.Check2->setValue(slot.cutMarks);
    c.Check3->setValue(slot.rotate);
    c.Check4->setValue(slot.fillFrame);
    for (int i = 0; i < PrintFormat::kCount; ++i)
        c.options[std::size_t(i)]->setChecked(slot.formats[std::size_t(i)] == ImageSlot::kChosen);
}

void Form1::ShowCurrentSlot()
{
    // Handlers run while filling with m_slotLoading unset, so they do their work but skip
    // recording a format choice.
    fillControlsFromSlot(currentSlot());
    SyncCurrentSlot();
}

void Form1::showMovedToSlot()
{
    {
        // With m_slotLoading set only around the filling, every handler skips its work; one sync
        // and one redraw follow.
        const QScopedValueRollback loading(m_slotLoading, true);
        fillControlsFromSlot(currentSlot());
    }
    SyncCurrentSlot();
    showCurrentPicture();
}

void Form1::Command5_Click()
{
    // The page moves to the slot; this handler changes no control itself.
    m_page.moveTo(aktuellesbild - 1);
}

void Form1::Command6_Click()
{
    m_page.moveTo(aktuellesbild + 1);
}

// Takes a 1-based option number and unchecks every other option first. If the user declines
// dropping pictures, the slot's own formats are put back under m_slotLoading, so the handlers this
// runs do nothing.
void Form1::Option_Click(int number)
{
    for (int i = 0; i < PrintFormat::kCount; ++i)
        if (i + 1 != number)
            m_controls.options[std::size_t(i)]->setChecked(false);
    if (!m_slotLoading && !confirmDroppingSlots(number)) {
        const QScopedValueRollback loading(m_slotLoading, true);
        const ImageSlot& slot = currentSlot();
        for (int i = 0; i < PrintFormat::kCount; ++i)
            m_controls.options[std::size_t(i)]->setChecked(slot.formats[std::size_t(i)] == ImageSlot::kChosen);
        return;
    }
    if (!m_slotLoading) {
        // A format shown for a slot is no choice of the user's: the turning rule stays out.
        if (!m_fillingControls)
            m_page.chooseFormat(aktuellesbild, number);
        // The panel is laid out again before the sync, so the sync works on the new arrangement.
        LayoutDataPanel();
        SyncCurrentSlot();
    }
}

void Form1::showTurnedTick()
{
    // The check box's handler only redraws; the arrangement follows the change that turned.
    const QScopedValueRollback loading(m_slotLoading, true);
    // The tick shown follows the current slot's rotate value.
    m_controls.Check3->setValue(currentSlot().rotate);
}

// A format that leaves no room for a picture already on the page would take it off the page
// for good: the user is asked first.
bool Form1::confirmDroppingSlots(int format)
{
    // The page's slot table lists the numbers of filled slots that would no longer fit with this
    // format.
    const std::vector<int> dropped = m_page.slotTable().filledSlotsDroppedBy(aktuellesbild, format);
    // When no picture would be lost, the format is accepted without asking.
    if (dropped.empty())
        return true;
    QStringList pictures;
    for (int k : dropped)
        pictures.append(
            QStringLiteral("Bild Nr. %1: %2").arg(k).arg(FileSystemNames::displayed(slots[std::size_t(k)].source)));
    // One dropped picture uses the singular wording, "dieses Bild" and "es"; two or more use
    // "diese Bilder" and "sie".
    const QString text = QStringLiteral("Mit diesem Bildformat ist auf der Seite kein Platz mehr für %1:\n\n%2\n\n"
                                        "Soll das Bildformat trotzdem gewählt werden? Dann wird %3 von der Seite "
                                        "entfernt.")
                             .arg(dropped.size() == 1 ? QStringLiteral("dieses Bild") : QStringLiteral("diese Bilder"),
                                  pictures.join(QLatin1Char('\n')),
                                  dropped.size() == 1 ? QStringLiteral("es") : QStringLiteral("sie"));
    return askYesNo(QStringLiteral("Bildformat ändern"), text);
}

void Form1::Check1_Click()
{
    // Keeping the aspect ratio and filling the frame exclude each other; the other box's
    // handler then draws.
    if (!m_slotLoading && m_controls.Check1->value() == 1 && m_controls.Check4->value() == 1) {
        m_controls.Check4->setValue(0);
        return;
    }
    if (!m_slotLoading) {
        SyncCurrentSlot();
        Command3_Click();
    }
    // The picture is redrawn even while a slot is loading; only the sync and Command3_Click are
    // skipped then.
    showCurrentPicture();
}

void Form1::Check3_Click()
{
    // Turning takes the same path as keeping the aspect ratio: sync, Command3_Click and redraw.
    Check1_Click();
}

void Form1::Check4_Click()
{
    // Mirrors Check1_Click: unchecking Check1 runs that handler, which then draws.
    if (!m_slotLoading && m_controls.Check4->value() == 1 && m_controls.Check1->value() == 1) {
        m_controls.Check1->setValue(0);
        return;
    }
    Check1_Click();
}

void Form1::Check2_Click()
{
    // Cut marks only change the marks drawn, so no full redraw follows, and nothing happens while
    // a slot is loading.
    if (!m_slotLoading) {
        SyncCurrentSlot();
        showCutMarks();
    }
}
