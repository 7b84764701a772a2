// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QRectF>
#include <QString>

#include <array>
#include <functional>

#include "core/modes/PassportLayout.h"
#include "core/pictures/Picture.h"

class PrinterSurface;

// The print job of the passport window: an A4 portrait sheet of 30 photos of one picture at
// the places the window's sheet preview gives them (PassportLayout::photosOnPaper). The same
// picture object is drawn every time, so that a PDF of the sheet holds it once. The job
// borrows the surface, which must outlive it, and runs on the GUI thread; it reports its
// progress through the callbacks, which the window uses to drive the progress window.
class PassportPrintJob {
public:
    struct Progress {
        std::function<void(int count)> begin; // before the first photo
        std::function<void(int done)> step;   // after each photo, 1 to count
        std::function<void()> end;            // after the last photo, before the job ends
    };

    PassportPrintJob(PrinterSurface& surface, Picture photo,
                     const std::array<QRectF, PassportLayout::kPhotoCount>& onPaper);

    // Portrait orientation and twips; the 30 photos; the end of the document. Returns false
    // when the printer failed the job, with its German message in *error.
    [[nodiscard]] bool print(const Progress& progress, QString* error);

private:
    PrinterSurface& m_surface;
    Picture m_photo;
    std::array<QRectF, PassportLayout::kPhotoCount> m_onPaper;
};
