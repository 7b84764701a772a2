// SPDX-License-Identifier: GPL-2.0-or-later
#include "print/PagePrintJob.h"

#include "core/layout/PictureCopy.h"
#include "core/layout/SlotTable.h"
#include "core/pictures/Picture.h"
#include "core/print/PaperPlacement.h"
#include "platform/pictures/SharperPicture.h"
#include "platform/printing/PrinterSurface.h"

namespace {

constexpr int kBlack = 0;
// The flags value the page print hands with every line.
constexpr int kPageLineFlags = 4;

} // namespace

PagePrintJob::PagePrintJob(PrinterSurface& surface, const SlotTable& slots, const Arrangement& arrangement,
                           const PreviewFrames& frames, std::function<void()> letEventsRun)
    : m_surface(surface)
    , m_slots(slots)
    , m_arrangement(arrangement)
    , m_frames(frames)
    , m_letEventsRun(std::move(letEventsRun))
{
}

bool PagePrintJob::PrintPage(QString* error)
{
    m_surface.setOrientation(PrinterSurface::Portrait);
    for (int k = 1; k <= SlotTable::kSlotCount; ++k) {
        const ImageSlot& slot = m_slots.slot(k);
        if (!slot.isFilled() || slot.chosenFormat() == 0)
            continue;
        m_letEventsRun();
        PrintSlotPicture(k);
    }
    // After all pictures, so that a mark reaching into a neighbour's picture lies over it.
    for (int k = 1; k <= SlotTable::kSlotCount; ++k) {
        if (PaperPlacement::slotGetsCutMarks(m_slots.slot(k), m_frames.frame(k)))
            PrintCutMarks(k);
    }
    return m_surface.endDocument(error);
}

void PagePrintJob::PrintSlotPicture(int k)
{
    const ImageSlot& slot = m_slots.slot(k);
    const PictureCopy copy = chooseCopy(m_arrangement.slot(k).group, slot.rotate);
    const Picture* picture = copy == PictureCopy::Loaded ? m_slots.picture(k) : m_slots.turnedPicture(k);
    if (!picture)
        return;
    const TwipsRect rect
        = PaperPlacement::pictureOnPaper(slot.keepAspect, wholeHimetric(picture->himetric), m_frames.frame(k), scale());
    // The place comes from the slot's picture; the pixels may come sharper from its file.
    const Picture* loaded = m_slots.picture(k);
    const Picture drawn = SharperPicture::forPrinting(*picture, loaded ? *loaded : *picture,
                                                      copy == PictureCopy::Turned, QSizeF(rect.width, rect.height));
    m_surface.drawPicture(drawn, rect.left, rect.top, rect.width, rect.height);
}

void PagePrintJob::PrintCutMarks(int k)
{
    for (const QLineF& mark : PaperPlacement::cutMarks(m_frames.frame(k), scale()))
        m_surface.drawLine(mark.x1(), mark.y1(), mark.x2(), mark.y2(), kBlack, kPageLineFlags);
}

PreviewToPaper PagePrintJob::scale() const
{
    return {m_frames.outerWidth, m_frames.outerHeight, double(m_surface.pageWidth()), double(m_surface.pageHeight())};
}
