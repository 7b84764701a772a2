// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QRectF>
#include <QString>

#include "print/PictureToPrint.h"

class Dialogs;
class PrinterSurface;

// The print job of the whole-page window: one picture (or the part of it a slot's filled frame
// shows) alone on an A4 sheet in landscape, at
// the place the window's preview gives it (WholePageLayout::pictureOnPaper), with the eight
// cut marks around it when asked for. Places count from the sheet's edge; when the picture or
// its marks reach beyond the part of the sheet the printer reaches, the job asks first. It
// borrows the surface and the dialogs, which must outlive it, and runs on the GUI thread.
class WholePagePrintJob {
public:
    struct Request {
        PictureToPrint picture; // printed into onPaper
        QRectF onPaper;         // the picture's rectangle on the sheet, twips
        bool cutMarks = false;
    };

    WholePagePrintJob(PrinterSurface& surface, Dialogs& dialogs, Request request);

    // Landscape orientation and twips; the question when something would be cut ("Nein"
    // prints nothing); the picture; the marks; the end of the document. Returns false only
    // when the printer failed the job, with its German message in *error.
    [[nodiscard]] bool print(QString* error);

private:
    PrinterSurface& m_surface;
    Dialogs& m_dialogs;
    Request m_request;
};
