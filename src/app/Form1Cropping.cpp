// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/Form1.h"

#include "core/layout/CropToFill.h"
#include "core/layout/FitPictureToBox.h"
#include "layout/PagePreview.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/PictureDragging.h"

// Picture2 shows what the slot's frame shows, in the frame's proportions with white bands
// beside, so that the user moves the part the page and the paper get.
void Form1::drawFilledFramePreview()
{
    const int k = aktuellesbild;
    const PictureCopy copy = currentSlotCopy();
    const Picture& drawn = copy == PictureCopy::Turned ? ImageList2.item(k) : ImageList1.item(k);
    const QRectF part
        = partShown(true, copy, wholeHimetric(drawn.himetric), currentSlotFrame(), currentSlot().cropOffset);
    const Picture shown = CropToFill::partOf(drawn, part);

    PictureBox& box = *m_controls.Picture2;
    box.fillBox(Qt::white);
    const TwipsRect boxTwips = m_panel.picture2;
    const QRectF fitted = FitPictureToBox(shown.himetric, QSizeF(boxTwips.width, boxTwips.height));
    const TwipsRect target{fitted.x(), fitted.y(), fitted.width(), fitted.height()};
    box.drawPicture(shown.image, target);
    m_cropDragging->setPictureArea(target.toPixels());
}

void Form1::moveCrop(QPointF byShareOfShownPart)
{
    if (!currentSlot().fillsFrame())
        return;
    m_page.dragCrop(aktuellesbild, currentSlotCopy(), currentSlotFrame(), byShareOfShownPart);
    showCropChange();
}

void Form1::centreCrop()
{
    if (!currentSlot().fillsFrame())
        return;
    m_page.centreCrop(aktuellesbild);
    showCropChange();
}

void Form1::showCropChange()
{
    DrawCurrentPreview();
    // Only the current slot's frame changed: it is drawn again alone, without arranging.
    const int k = aktuellesbild;
    const auto plan = planPagePreview(m_page.arrangement(), previewInputs());
    const auto& drawing = plan[std::size_t(k - 1)];
    if (!drawing)
        return;
    const ImageList& copies = drawing->copy == PictureCopy::Turned ? ImageList2 : ImageList1;
    m_picture1->setFramePicture(k, CropToFill::cut(copies.item(k).image, drawing->part), drawing->rect);
}
