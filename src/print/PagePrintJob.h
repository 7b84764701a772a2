// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QPointF>
#include <QString>

#include <functional>
#include <vector>

#include "core/layout/Arrangement.h"
#include "core/layout/PictureCopy.h"
#include "core/layout/PreviewToPaper.h"
#include "core/print/MarginCheck.h"
#include "core/print/PreviewFrames.h"

class Dialogs;
class PrinterSurface;
class SlotTable;
struct Picture;

// The print job of the four-picture page: every filled slot's picture in the place and at the
// size of its frame in the page preview, scaled to the printer's page, then the cut marks the
// slots ask for, all on one sheet. Places count from the sheet's edge; when a picture or a cut
// mark would reach beyond the part of the sheet the printer reaches, the job asks first. It
// only reads the slots, the arrangement the page preview shows and the frames; it never
// arranges the page itself.
//
// The job keeps its own copy of the arrangement and the frames, so it prints the page the
// preview showed when it began; it borrows the surface, the dialogs and the slots, which must
// outlive it.
// It runs on the GUI thread and hands control to the event loop once before each picture,
// through letEventsRun, so that the windows repaint while it prints; keeping input away
// meanwhile is the caller's business.
class PagePrintJob {
public:
    PagePrintJob(PrinterSurface& surface, Dialogs& dialogs, const SlotTable& slots, const Arrangement& arrangement,
                 const PreviewFrames& frames, std::function<void()> letEventsRun);

    // Portrait orientation; the question when something would be cut ("Nein" prints
    // nothing); the pictures of slots 1 to 4 (those with a picture and a format); the cut
    // marks of slots 1 to 4 (those with a picture and a place on the page that ask for them);
    // the end of the document. Returns false only when the printer failed the job, with its
    // German message in *error.
    [[nodiscard]] bool PrintPage(QString* error);

    // Slot k's picture on paper: the copy the slot's drawing group and rotate option choose,
    // stretched over the frame or, with keep-aspect, fitted and centred in it; a slot that
    // fills its frame draws the part of it the frame shows over the whole frame.
    void PrintSlotPicture(int k);

    // The eight 0.3 cm marks at the corners of slot k's frame on paper.
    void PrintCutMarks(int k);

private:
    // The preview onto the printer's page as the printer reports its size now.
    PreviewToPaper scale() const;
    // Whether slot k's picture goes to paper: it has a picture and a format.
    bool isPrinted(int k) const;
    PictureCopy chosenCopy(int k) const;
    const Picture* drawnCopy(int k) const;
    // Slot k's copy on the sheet, twips from the sheet's corner.
    TwipsRect pictureOnSheet(int k, const Picture& copy) const;
    // The pictures and the cut marks as the question names them.
    std::vector<SheetPart> partsOnSheet() const;

    PrinterSurface& m_surface;
    Dialogs& m_dialogs;
    const SlotTable& m_slots;
    Arrangement m_arrangement;
    PreviewFrames m_frames;
    std::function<void()> m_letEventsRun;
    // The printable area's corner on the sheet, the origin of the surface's positions.
    QPointF m_origin;
};
