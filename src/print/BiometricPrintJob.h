// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>

#include "print/PassportPrintJob.h"
#include "print/PictureToPrint.h"

class PrinterSurface;

// The print job of the biometric sheet in the passport window: an A4 portrait sheet with as
// many photos of 3.5 cm × 4.5 cm as fit into the part the printer reaches (BiometricSheet.h),
// each the part of the picture the user chose, and grey cut lines between them. The part is
// read again from the picture's file at 300 pixels per inch where the file has the pixels, once,
// and that one picture object is drawn into every photo, so a PDF of the sheet holds it once.
// It borrows the surface, which must outlive it, and runs on the GUI thread; it reports its
// progress through the callbacks, which the window uses to drive the progress window.
class BiometricPrintJob {
public:
    using Progress = PassportPrintJob::Progress;

    // The cut lines' grey, 0x00BBGGRR.
    static constexpr int kCutLineColour = 0x00A0A0A0;

    BiometricPrintJob(PrinterSurface& surface, PictureToPrint picture);

    // Portrait orientation and twips; the photos; the cut lines; the end of the document.
    // Returns false when the printer failed the job or not one photo fits on its printable
    // area, with a German message in *error.
    [[nodiscard]] bool print(const Progress& progress, QString* error);

private:
    PrinterSurface& m_surface;
    PictureToPrint m_picture;
};
