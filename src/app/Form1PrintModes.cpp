// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/Form1.h"

#include "app/Form4.h"
#include "core/layout/CropToFill.h"
#include "core/units/WindowCodes.h"
#include "modes/frmGanzeSeite.h"
#include "modes/frmPassbild.h"
#include "platform/widgets/CheckBox.h"
#include "sources/CurrentPictureSaving.h"

// The index is 1-based. With 3 pictures and aktuellesbild 4, the result is an empty picture rather
// than an item lookup.
Picture Form1::currentListItem(const ImageList& list) const
{
    return list.count() >= aktuellesbild ? list.item(aktuellesbild) : Picture::empty();
}

Picture Form1::loadedPicture() const
{
    return currentListItem(ImageList1);
}

Picture Form1::turnedPicture() const
{
    return currentListItem(ImageList2);
}

CurrentPicture::Options Form1::options() const
{
    // The check boxes' values are passed as they are: 0, 1 or, for a greyed box, another value.
    return {m_controls.Check1->value(), m_controls.Check2->value(), m_controls.Check3->value()};
}

QRectF Form1::shownPart() const
{
    const Picture* loaded = m_slotTable.picture(aktuellesbild);
    if (!currentSlot().fillsFrame() || !loaded)
        return CropToFill::kWholePicture;
    // The turned copy in its frame shows what the loaded picture shows in the frame turned.
    const QSizeF frame = currentSlotFrame();
    // For the turned copy the frame is transposed, so a 2000×3000-twip frame is measured as
    // 3000×2000 against the loaded picture.
    return CropToFill::part(wholeHimetric(loaded->himetric),
                            currentSlotCopy() == PictureCopy::Turned ? frame.transposed() : frame,
                            currentSlot().cropOffset);
}

void Form1::showPassportProgress(int maximum)
{
    showProgress(ProgressTitle::PassportPhotos, maximum);
}

void Form1::setPassportProgress(int done)
{
    stepProgress(done);
}

void Form1::hidePassportProgress()
{
    form4().hide();
}

void Form1::speichern_unter_Click()
{
    CurrentPictureSaving::saveAs(m_services.dialogs,
                                 {loadedPicture(), turnedPicture(), m_controls.Check3->value() != 0});
}

// Each opening makes the window afresh, as the one before was unloaded when it closed.
void Form1::ganzseitendruck_Click()
{
    setEnabled(false);
    // Assigning a new window deletes any earlier one held here. The main window is disabled first.
    m_ganzeSeite = std::make_unique<frmGanzeSeite>(
        ModeWindow::Services{*this, *this, m_services.dialogs, m_services.printerSurface, m_services.printer, this});
    m_ganzeSeite->show();
    // The values are taken over after the window is shown.
    m_ganzeSeite->Werte_Übernehmen();
}

void Form1::passbilddruck_Click()
{
    setEnabled(false);
    m_passbild = std::make_unique<frmPassbild>(
        ModeWindow::Services{*this, *this, m_services.dialogs, m_services.printerSurface, m_services.printer, this});
    m_passbild->show();
    m_passbild->Werte_Übernehmen();
}
