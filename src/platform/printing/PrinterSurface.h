// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QRectF>
#include <QString>

struct Picture;

// The page-oriented printer the print jobs draw on: one sheet per job, coordinates in twips
// (1440 per inch) from the top-left corner of the printable area. A job sets the orientation
// and scale mode, draws any number of pictures and lines, and ends with endDocument(); the
// next drawing call after that starts a new job.
//
// Failures (no printer, a printer that cannot start or refuses the job) never throw and never
// show anything: drawing calls of a failed job do nothing, and the first failure is kept until
// endDocument() hands it to the caller, which tells the user. All calls run on the GUI thread.
class PrinterSurface {
public:
    enum Orientation { Portrait = 1, Landscape = 2 };
    enum ScaleMode { Twips = 1 };

    virtual ~PrinterSurface() = default;

    // Before the first drawing call of a job; the page size follows it.
    virtual void setOrientation(int orientation) = 0;
    // Twips is the only unit the program uses, and the default.
    virtual void setScaleMode(int scaleMode) = 0;

    // The whole sheet in the current orientation, in whole twips. Measuring may begin the job.
    virtual int pageWidth() = 0;
    virtual int pageHeight() = 0;

    // The part of the sheet the printer reaches, in twips from the sheet's top-left corner in
    // the current orientation. Its top-left corner is the origin of the drawing calls, so a
    // job that lays out from the sheet's edge takes it off every position. Measuring may
    // begin the job.
    virtual QRectF printableArea() = 0;

    // The whole picture scaled into the rectangle, drawn opaquely over what is there.
    virtual void drawPicture(const Picture& picture, double left, double top, double width, double height) = 0;

    // A straight line with the default (thinnest) pen. colour is 0x00BBGGRR, 0 = black;
    // flags is passed through by the callers and does not change the line.
    virtual void drawLine(double x1, double y1, double x2, double y2, int colour, int flags) = 0;

    // Sends the page drawn so far to the printer. Returns false when the job failed at any
    // step since it began and puts a German message for the user into *error (when given).
    // A job with nothing drawn prints nothing and succeeds.
    [[nodiscard]] virtual bool endDocument(QString* error) = 0;
};
