// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QRectF>
#include <QString>

#include <array>
#include <functional>

#include "core/modes/PassportLayout.h"
#include "core/pictures/Picture.h"
#include "core/print/MarginCheck.h"

class Dialogs;
class PrinterSurface;

// The print job of the passport window: an A4 portrait sheet of 30 photos of one picture at
// the places the window's sheet preview gives them (PassportLayout::photosOnPaper). The same
// picture object is drawn every time, so that a PDF of the sheet holds it once. Places count
// from the sheet's edge; when photos reach beyond the part of the sheet the printer reaches,
// the job asks first. It borrows the surface and the dialogs, which must outlive it, and runs
// on the GUI thread; it reports its progress through the callbacks, which the window uses to
// drive the progress window.
class PassportPrintJob {
public:
    struct Progress {
        std::function<void(int count)> begin; // before the first photo
        std::function<void(int done)> step;   // after each photo, 1 to count
        std::function<void()> end;            // after the last photo, before the job ends
    };

    PassportPrintJob(PrinterSurface& surface, Dialogs& dialogs, Picture photo,
                     const std::array<QRectF, PassportLayout::kPhotoCount>& onPaper);

    // Portrait orientation and twips; the question when photos would be cut ("Nein" prints
    // nothing and reports no progress); the 30 photos; the end of the document. Returns false
    // only when the printer failed the job, with its German message in *error.
    [[nodiscard]] bool print(const Progress& progress, QString* error);

private:
    // The photos the printable area (twips from the sheet's corner) would cut, numbered from 1.
    std::vector<MarginCut> cutsByMargins(const QRectF& printable) const;

    PrinterSurface& m_surface;
    Dialogs& m_dialogs;
    Picture m_photo;
    std::array<QRectF, PassportLayout::kPhotoCount> m_onPaper;
};
