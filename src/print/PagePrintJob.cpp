// SPDX-License-Identifier: GPL-2.0-or-later
#include "print/PagePrintJob.h"

#include "core/layout/PictureCopy.h"
#include "core/layout/SlotTable.h"
#include "core/pictures/Picture.h"
#include "core/print/PaperPlacement.h"
#include "platform/pictures/SharperPicture.h"
#include "platform/printing/PrinterSurface.h"
#include "print/MarginQuestion.h"

namespace {

// The colour handed to the surface for every cut mark.
constexpr int kBlack = 0;
// The flags value the page print hands with every line.
constexpr int kPageLineFlags = 4;

} // namespace

// Only references are kept, so the surface, dialogs, slot table, arrangement and frames must
// outlive the job.
PagePrintJob::PagePrintJob(PrinterSurface& surface, Dialogs& dialogs, const SlotTable& slots,
                           const Arrangement& arrangement, const PreviewFrames& frames,
                           std::function<void()> letEventsRun)
    : m_surface(surface)
    , m_dialogs(dialogs)
    , m_slots(slots)
    , m_arrangement(arrangement)
    , m_frames(frames)
    , m_letEventsRun(std::move(letEventsRun))
{
}

bool PagePrintJob::PrintPage(QString* error)
{
    m_surface.setOrientation(PrinterSurface::Portrait);
    const QRectF printable = m_surface.printableArea();
    // Asked before anything is drawn; after No the job returns true with nothing drawn and without
    // ending the document.
    if (!MarginQuestion::printAllTheSame(m_dialogs, MarginCheck::cuts(partsOnSheet(), printable)))
        return true;
    // Sheet positions count from the paper's edge and the surface from the printable corner, so
    // each drawing subtracts this origin: a picture 1000 twips from the edge with a 250-twip
    // margin is drawn at 750.
    m_origin = printable.topLeft();

    for (int k = 1; k <= SlotTable::kSlotCount; ++k) {
        if (!isPrinted(k))
            continue;
        // The callback runs once before each printed picture, between the drawing steps.
        m_letEventsRun();
        PrintSlotPicture(k);
    }
    // After all pictures, so that a mark reaching into a neighbour's picture lies over it.
    for (int k = 1; k <= SlotTable::kSlotCount; ++k) {
        // Marks are checked for every slot, including those whose picture is not printed.
        if (PaperPlacement::slotGetsCutMarks(m_slots.slot(k), m_frames.frame(k)))
            PrintCutMarks(k);
    }
    return m_surface.endDocument(error);
}

bool PagePrintJob::isPrinted(int k) const
{
    const ImageSlot& slot = m_slots.slot(k);
    // A filled slot whose chosen format is 0 stays off the sheet.
    return slot.isFilled() && slot.chosenFormat() != 0;
}

PictureCopy PagePrintJob::chosenCopy(int k) const
{
    // Which copy is drawn follows from the slot's group in the arrangement and its rotate setting.
    return chooseCopy(m_arrangement.slot(k).group, m_slots.slot(k).rotate);
}

const Picture* PagePrintJob::drawnCopy(int k) const
{
    // Either copy may be null; callers check before using it.
    return chosenCopy(k) == PictureCopy::Loaded ? m_slots.picture(k) : m_slots.turnedPicture(k);
}

TwipsRect PagePrintJob::pictureOnSheet(int k, const Picture& copy) const
{
    // The place on paper follows from the keep-aspect setting, the picture's whole himetric size,
    // the slot's preview frame and the preview-to-paper scale.
    return PaperPlacement::pictureOnPaper(m_slots.slot(k).keepAspect, wholeHimetric(copy.himetric), m_frames.frame(k),
                                          scale());
}

// Lists the same pictures and marks that PrintPage draws, each under its German name, so the
// margin check can name each part the printer would cut.
std::vector<SheetPart> PagePrintJob::partsOnSheet() const
{
    std::vector<SheetPart> parts;
    for (int k = 1; k <= SlotTable::kSlotCount; ++k) {
        const Picture* copy = isPrinted(k) ? drawnCopy(k) : nullptr;
        if (copy) {
            const TwipsRect rect = pictureOnSheet(k, *copy);
            // A frameless slot's picture goes into an empty rectangle and shows nowhere.
            if (rect.width > 0 && rect.height > 0)
                parts.push_back(
                    {QStringLiteral("Bild Nr. %1").arg(k), QRectF(rect.left, rect.top, rect.width, rect.height)});
        }
        // Same condition as the second loop of PrintPage, so every mark drawn is also checked.
        if (PaperPlacement::slotGetsCutMarks(m_slots.slot(k), m_frames.frame(k))) {
            parts.push_back({QStringLiteral("Schneidmarken von Bild Nr. %1").arg(k),
                             MarginCheck::extentOfLines(PaperPlacement::cutMarks(m_frames.frame(k), scale()))});
        }
    }
    return parts;
}

void PagePrintJob::PrintSlotPicture(int k)
{
    const Picture* picture = drawnCopy(k);
    if (!picture)
        return;
    const TwipsRect rect = pictureOnSheet(k, *picture);
    // The place comes from the slot's picture; the pixels may come sharper from its file.
    // A filled frame shows the part the preview's frame shows, measured on that frame.
    const ImageSlot& slot = m_slots.slot(k);
    const TwipsRect& frame = m_frames.frame(k);
    // The part of the picture to print, taken from the frame's size and the slot's crop offset
    // when the slot fills its frame.
    const QRectF part = partShown(slot.fillsFrame(), chosenCopy(k), wholeHimetric(picture->himetric),
                                  QSizeF(frame.width, frame.height), slot.cropOffset);
    const Picture* loaded = m_slots.picture(k);
    // The loaded picture serves as the sharper source; without one the drawn copy serves for both,
    // with a flag telling whether the drawn copy is the turned one.
    const Picture drawn
        = SharperPicture::partForPrinting(*picture, loaded ? *loaded : *picture, chosenCopy(k) == PictureCopy::Turned,
                                          QSizeF(rect.width, rect.height), part);
    // Position less the origin, size unchanged, in the surface's coordinates.
    m_surface.drawPicture(drawn, rect.left - m_origin.x(), rect.top - m_origin.y(), rect.width, rect.height);
}

void PagePrintJob::PrintCutMarks(int k)
{
    // Marks are laid out in sheet twips from the frame and scale, then moved by the origin like
    // the pictures.
    for (const QLineF& mark : PaperPlacement::cutMarks(m_frames.frame(k), scale())) {
        const QLineF line = mark.translated(-m_origin);
        m_surface.drawLine(line.x1(), line.y1(), line.x2(), line.y2(), kBlack, kPageLineFlags);
    }
}

PreviewToPaper PagePrintJob::scale() const
{
    // Built at each call from the preview's outer size and the surface's page size, so it follows
    // the page the surface reports at that moment.
    return {m_frames.outerWidth, m_frames.outerHeight, double(m_surface.pageWidth()), double(m_surface.pageHeight())};
}
