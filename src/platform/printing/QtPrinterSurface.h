// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QPageLayout>
#include <QPainter>
#include <QString>

#include <chrono>
#include <memory>

#include "platform/printing/PrinterSurface.h"
#include "platform/printing/ProgramPrinter.h"

class QPrinter;

// The printer surface over the program's one long-lived printer (ProgramPrinter: a CUPS queue
// or a PDF file), which the application owns and must keep alive as long as this surface. A
// job takes the printer at its first measuring or drawing call, after the print server
// answered in time; the painter is begun at the first drawing call, with twips as its units
// (a painter scale of the printer's resolution ÷ 1440).
//
// Origin: for a printer, the top-left corner of its printable area (the printer's own minimum
// margins, which Qt gives for the upright sheet whatever the orientation); for PDF output,
// which has no unprintable edge, the corner of the sheet. The
// surface chooses between the two at the start of every job, since the printer set-up may
// switch between a queue and a file in between.
//
// A printer without a queue or file takes the server's default queue as a job starts (a queue
// may have been added since). A queue that is gone or does not accept jobs fails the job
// before it starts; a queue that refuses the finished page (it stopped accepting jobs
// meanwhile) fails it at endDocument().
// An orientation change while a page is being drawn is ignored: the page keeps its geometry.
//
// Pictures are drawn from the caller's QImage as it is, so one picture drawn many times
// (the passport sheet) is embedded only once in the PDF the job produces.
class QtPrinterSurface : public PrinterSurface {
public:
    explicit QtPrinterSurface(ProgramPrinter& printer);
    // Over a printer of the caller's, asking its print server with the given time limit.
    explicit QtPrinterSurface(QPrinter& printer, std::chrono::milliseconds answerLimit = ProgramPrinter::kAnswerLimit);
    ~QtPrinterSurface() override;

    QtPrinterSurface(const QtPrinterSurface&) = delete;
    QtPrinterSurface& operator=(const QtPrinterSurface&) = delete;

    void setOrientation(int orientation) override;
    void setScaleMode(int scaleMode) override;
    int pageWidth() override;
    int pageHeight() override;
    QRectF printableArea() override;
    void drawPicture(const Picture& picture, double left, double top, double width, double height) override;
    void drawLine(double x1, double y1, double x2, double y2, int colour, int flags) override;
    [[nodiscard]] bool endDocument(QString* error) override;

private:
    enum class JobState { Idle, Prepared, Painting, Failed };

    // Takes the printer for the job when none runs; false when the job cannot print.
    bool prepareJob();
    // Starts painting when it has not started; false when it could not start (or failed before).
    bool ensureJob();
    QSizeF sheetOfJob();

    std::unique_ptr<ProgramPrinter> m_given; // over a printer of the caller's
    ProgramPrinter& m_program;
    QPrinter* m_printer = nullptr; // the job's, once prepared
    QPageLayout::Orientation m_orientation = QPageLayout::Portrait;
    QPainter m_painter;
    JobState m_state = JobState::Idle;
    QString m_error;
};
