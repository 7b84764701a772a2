// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/Form1.h"

#include <QCoreApplication>

#include "core/layout/CropToFill.h"
#include "core/layout/CutMarks.h"
#include "core/layout/FitPictureToBox.h"
#include "core/layout/PagePreviewPlan.h"
#include "layout/PagePreview.h"
#include "platform/widgets/CheckBox.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/PictureDragging.h"

namespace {

// Fills the preview box when the current slot is empty.
const QColor kLightGrey(0xC0, 0xC0, 0xC0); // the 16-colour palette's light grey

QSizeF twipsSize(const TwipsRect& rect)
{
    return {rect.width, rect.height};
}

} // namespace

void Form1::Command3_Click()
{
    ArrangePage();
}

// The counter goes up before drawing, so a DrawPagePreview still running from an earlier call sees
// the change and stops.
void Form1::ArrangePage()
{
    ++m_arrangementCount;
    m_picture1->applyArrangement(m_page.arrange());
    DrawPagePreview();
}

// Slots are numbered 1..kSlotCount. slots is indexed by that number directly, while inputs uses k
// - 1, so slot 1 lands in inputs[0].
std::array<SlotDrawingInput, Form1::kSlotCount> Form1::previewInputs() const
{
    std::array<SlotDrawingInput, kSlotCount> inputs;
    for (int k = 1; k <= kSlotCount; ++k) {
        const ImageSlot& slot = slots[std::size_t(k)];
        inputs[std::size_t(k - 1)] = {slot.isFilled(),
                                      slot.chosenFormat(),
                                      slot.keepAspect,
                                      slot.rotate,
                                      ImageList1.item(k).himetric,
                                      ImageList2.item(k).himetric,
                                      twipsSize(m_picture1->slotFrame(k)->rect()),
                                      slot.fillsFrame(),
                                      slot.cropOffset};
    }
    return inputs;
}

void Form1::DrawPagePreview()
{
    const auto plan = planPagePreview(m_page.arrangement(), previewInputs());

    m_picture1->clearFramePictures();
    // A snapshot of the counter, compared after every processEvents below.
    const int arrangement = m_arrangementCount;
    for (int k = 1; k <= kSlotCount; ++k) {
        const auto& drawing = plan[std::size_t(k - 1)];
        if (!drawing)
            continue;
        // The wait cursor is for drawing pictures. An empty page is drawn at once, and the
        // start does not load the cursor theme for it.
        setCursor(Qt::WaitCursor);
        QCoreApplication::processEvents();
        // A click let through above may have arranged the page anew and drawn all of it;
        // the rest of this plan is out of date then.
        if (m_arrangementCount != arrangement)
            return;
        const ImageList& copies = drawing->copy == PictureCopy::Turned ? ImageList2 : ImageList1;
        // Each frame gets only the part of its copy that the plan cuts out, placed at the plan's
        // rectangle.
        m_picture1->setFramePicture(k, CropToFill::cut(copies.item(k).image, drawing->part), drawing->rect);
    }
    showCutMarks();
    unsetCursor();
}

PictureCopy Form1::currentSlotCopy() const
{
    // The turned or loaded copy is chosen from the slot's group in the arrangement together with
    // its rotate value.
    return chooseCopy(m_arrangement.slot(aktuellesbild).group, currentSlot().rotate);
}

QSizeF Form1::currentSlotFrame() const
{
    return twipsSize(m_picture1->slotFrame(aktuellesbild)->rect());
}

void Form1::showCutMarks()
{
    for (int k = 1; k <= kSlotCount; ++k)
        m_picture1->setFrameCutMarks(
            k, PaperPlacement::slotGetsCutMarks(slots[std::size_t(k)], m_picture1->slotFrame(k)->rect()));
}

void Form1::DrawCurrentPreview()
{
    PictureBox& box = *m_controls.Picture2;
    const int k = aktuellesbild;
    // The framed, draggable preview is used only when Check4 is on and Check1 (keep aspect) is
    // off.
    const bool fills = m_controls.Check4->value() == 1 && m_controls.Check1->value() == 0;
    m_cropDragging->setActive(fills && currentSlot().isFilled());
    if (!currentSlot().isFilled()) {
        box.fillBox(kLightGrey);
        return;
    }
    if (fills) {
        drawFilledFramePreview();
        return;
    }
    // When Check3 is ticked, the picture comes from the turned list ImageList2.
    const Picture picture = m_controls.Check3->value() == 1 ? ImageList2.item(k) : ImageList1.item(k);
    const QSizeF boxSize = twipsSize(m_panel.picture2);
    // 0 stretches the picture over the whole box. 1 fits it in proportion onto a white box.
    switch (m_controls.Check1->value()) {
    case 0:
        box.drawPicture(picture.image, {0, 0, boxSize.width(), boxSize.height()});
        break;
    case 1: {
        box.fillBox(Qt::white);
        const QRectF fitted = FitPictureToBox(picture.himetric, boxSize);
        box.drawPicture(picture.image, {fitted.x(), fitted.y(), fitted.width(), fitted.height()});
        break;
    }
    default:
        break; // a greyed box draws nothing
    }
}

void Form1::showCurrentPicture()
{
    // A slot that has just become empty gives up its pictures, so the lists stay in step.
    m_page.releasePicturesOfEmptySlot(aktuellesbild);
    DrawCurrentPreview();
}

// ---- Discarding ----------------------------------------------------------------------

void Form1::Command4_Click()
{
    if (currentSlot().isFilled()
        && !askYesNo(QStringLiteral("Bild entfernen"),
                     QStringLiteral("Hinweis: Falls das Bild auf eine Datei verweist, so wird diese nicht "
                                    "gelöscht.\n\nSoll dieses Bild wirklich entfernt werden?")))
        return;

    // The wait cursor covers only the discard itself.
    setCursor(Qt::WaitCursor);
    m_page.discard(aktuellesbild);
    unsetCursor();
    // The slot's controls are updated first, then the page is arranged again. Last, the emptied
    // slot gives up its pictures and its preview is redrawn.
    ShowCurrentSlot();
    Command3_Click();
    showCurrentPicture();
}
