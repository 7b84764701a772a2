// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/printing/QtPrinterSurface.h"

#include <QPageLayout>
#include <QPrinter>

#include <cmath>

#include "core/pictures/Picture.h"
#include "core/print/PrintableArea.h"
#include "core/units/Units.h"
#include "platform/base/GermanQuotes.h"
#include "platform/printing/CupsLibrary.h"

namespace {

// The whole sheet in twips in the layout's orientation, from the paper size's own
// definition so that A4 (210 mm x 297 mm) comes out exact rather than in rounded points.
QSizeF sheetTwips(const QPageLayout& layout)
{
    const QPageSize pageSize = layout.pageSize();
    QSizeF size;
    switch (pageSize.definitionUnits()) {
    case QPageSize::Inch:
        size = pageSize.definitionSize() * Units::kTwipsPerInch;
        break;
    case QPageSize::Point:
        size = pageSize.definitionSize() * (Units::kTwipsPerInch / 72.0);
        break;
    default:
        size = pageSize.size(QPageSize::Millimeter) * (Units::kTwipsPerInch / 25.4);
        break;
    }
    return layout.orientation() == QPageLayout::Landscape ? size.transposed() : size;
}

// Colours are kept as 0x00BBGGRR.
QColor colourFromValue(int colour)
{
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

bool printsToFile(const QPrinter& printer)
{
    return printer.outputFormat() == QPrinter::PdfFormat;
}

// The part of the sheet the printer reaches, in twips from the sheet's corner: the whole sheet
// less the printer's own minimum margins; a PDF file has no unprintable edge.
QRectF printableTwips(const QPrinter& printer)
{
    const QPageLayout layout = printer.pageLayout();
    const QSizeF sheet = sheetTwips(layout);
    if (printsToFile(printer))
        return QRectF(QPointF(0, 0), sheet);
    QPageLayout inPoints = layout;
    inPoints.setUnits(QPageLayout::Point);
    const QMarginsF upright = inPoints.minimumMargins() * (Units::kTwipsPerInch / 72.0);
    return PrintableArea::onSheet(sheet, upright, layout.orientation() == QPageLayout::Landscape);
}

} // namespace

QtPrinterSurface::QtPrinterSurface(ProgramPrinter& printer)
    : m_program(printer)
{
}

QtPrinterSurface::QtPrinterSurface(QPrinter& printer, std::chrono::milliseconds answerLimit)
    : m_given(std::make_unique<ProgramPrinter>(printer, answerLimit))
    , m_program(*m_given)
{
}

QtPrinterSurface::~QtPrinterSurface()
{
    // A job left open is one the program gave up on: nothing of it goes to paper.
    if (m_painter.isActive()) {
        m_printer->abort();
        m_painter.end();
    }
}

void QtPrinterSurface::setOrientation(int orientation)
{
    // The page being drawn keeps its geometry; the change waits for the next job.
    if (m_state == JobState::Painting)
        return;
    m_orientation = orientation == Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    if (m_state == JobState::Prepared)
        m_printer->setPageOrientation(m_orientation);
}

void QtPrinterSurface::setScaleMode(int)
{
    // Twips are the only unit the program prints in; the painter works in them from the start.
}

int QtPrinterSurface::pageWidth()
{
    return int(std::lround(sheetOfJob().width()));
}

int QtPrinterSurface::pageHeight()
{
    return int(std::lround(sheetOfJob().height()));
}

QSizeF QtPrinterSurface::sheetOfJob()
{
    if (prepareJob())
        return sheetTwips(m_printer->pageLayout());
    // A job that cannot print still places its pictures on a sheet.
    return sheetTwips(QPageLayout(QPageSize(QPageSize::A4), m_orientation, QMarginsF()));
}

QRectF QtPrinterSurface::printableArea()
{
    if (prepareJob())
        return printableTwips(*m_printer);
    // A job that cannot print has no margins to keep clear of.
    return QRectF(QPointF(0, 0), sheetOfJob());
}

void QtPrinterSurface::drawPicture(const Picture& picture, double left, double top, double width, double height)
{
    if (!ensureJob() || picture.isEmpty())
        return;
    const QRectF target(left, top, width, height);
    // Transparent parts of a picture must not let earlier drawing show through.
    if (picture.image.hasAlphaChannel())
        m_painter.fillRect(target, Qt::white);
    m_painter.drawImage(target, picture.image);
}

void QtPrinterSurface::drawLine(double x1, double y1, double x2, double y2, int colour, int)
{
    if (!ensureJob())
        return;
    m_painter.setPen(QPen(colourFromValue(colour), 0)); // cosmetic: the printer's thinnest line
    m_painter.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

bool QtPrinterSurface::endDocument(QString* error)
{
    bool ok = m_state != JobState::Failed;
    if (m_state == JobState::Painting) {
        const bool ended = m_painter.end();
        const QPrinter::PrinterState state = m_printer->printerState();
        // Qt's CUPS engine hands the finished page to the server inside end() on this thread
        // and drops the answer; a queue that refused the job leaves its error here.
        const CupsLibrary* cups = printsToFile(*m_printer) ? nullptr : CupsLibrary::get();
        const bool refused = cups && cups->cupsLastError() >= IPP_STATUS_ERROR_BAD_REQUEST;
        if (!ended || refused || state == QPrinter::Error || state == QPrinter::Aborted) {
            ok = false;
            m_error = printsToFile(*m_printer)
                ? QStringLiteral("Die Datei %1 konnte nicht vollständig geschrieben werden.")
                      .arg(inGermanQuotes(m_printer->outputFileName()))
                : QStringLiteral("Der Drucker %1 hat den Druckauftrag nicht angenommen.")
                      .arg(inGermanQuotes(m_printer->printerName()));
        }
    }
    if (!ok && error)
        *error = m_error;
    m_state = JobState::Idle;
    m_printer = nullptr;
    m_error.clear();
    return ok;
}

bool QtPrinterSurface::prepareJob()
{
    if (m_state == JobState::Prepared || m_state == JobState::Painting)
        return true;
    if (m_state == JobState::Failed)
        return false;
    const ProgramPrinter::Job job = m_program.forJob();
    if (!job.printer) {
        m_error = job.failure;
        m_state = JobState::Failed;
        return false;
    }
    m_printer = job.printer;
    m_printer->setPageOrientation(m_orientation);
    m_state = JobState::Prepared;
    return true;
}

bool QtPrinterSurface::ensureJob()
{
    if (!prepareJob())
        return false;
    if (m_state == JobState::Painting)
        return true;

    // Full page puts the painter's origin at the sheet's corner whatever margins the page
    // layout carries; the printable area's corner is then a translation away.
    m_printer->setFullPage(true);
    if (!m_painter.begin(m_printer)) {
        m_error = printsToFile(*m_printer)
            ? QStringLiteral("Der Druck konnte nicht gestartet werden: Die Datei %1 lässt sich nicht schreiben.")
                  .arg(inGermanQuotes(m_printer->outputFileName()))
            : QStringLiteral("Der Druck konnte nicht gestartet werden: Der Drucker %1 ist nicht bereit.")
                  .arg(inGermanQuotes(m_printer->printerName()));
        m_state = JobState::Failed;
        return false;
    }

    const double scale = m_printer->resolution() / Units::kTwipsPerInch;
    m_painter.scale(scale, scale);
    m_painter.translate(printableTwips(*m_printer).topLeft());
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform);
    m_state = JobState::Painting;
    return true;
}
