// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/printing/QtPrinterSurface.h"

#include <QPageLayout>
#include <QPrinter>

#include <cups/cups.h>

#include <cmath>

#include "core/pictures/Picture.h"
#include "core/units/Units.h"
#include "platform/base/GermanQuotes.h"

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

// Where the printable area starts, in twips from the sheet's corner: the printer's own
// minimum margins; a PDF file has no unprintable edge.
QPointF printableOriginTwips(const QPrinter& printer)
{
    if (printsToFile(printer))
        return {};
    QPageLayout layout = printer.pageLayout();
    layout.setUnits(QPageLayout::Point);
    const QMarginsF minimum = layout.minimumMargins();
    return QPointF(minimum.left(), minimum.top()) * (Units::kTwipsPerInch / 72.0);
}

enum class QueueState { Missing, Rejecting, Accepting };

// Asks the CUPS server about the queue (Qt names an instance "queue/instance").
QueueState queueState(const QString& printerName)
{
    const QByteArray name = printerName.section(QLatin1Char('/'), 0, 0).toLocal8Bit();
    const QByteArray instance = printerName.section(QLatin1Char('/'), 1).toLocal8Bit();
    cups_dest_t* dest
        = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.constData(), instance.isEmpty() ? nullptr : instance.constData());
    if (!dest)
        return QueueState::Missing;
    const char* accepting = cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    const bool rejecting = accepting && qstrcmp(accepting, "false") == 0;
    cupsFreeDests(1, dest);
    return rejecting ? QueueState::Rejecting : QueueState::Accepting;
}

// A printer that has no queue and no file yet takes the server's default queue as it is now:
// one added while the program runs was not there to be the default when the printer was made.
void takeDefaultQueueWhenNone(QPrinter& printer)
{
    if (!(printsToFile(printer) ? printer.outputFileName() : printer.printerName()).isEmpty())
        return;
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
    if (!dest)
        return;
    QString name = QString::fromLocal8Bit(dest->name);
    if (dest->instance)
        name += QLatin1Char('/') + QString::fromLocal8Bit(dest->instance);
    cupsFreeDests(1, dest);
    printer.setOutputFormat(QPrinter::NativeFormat);
    printer.setPrinterName(name);
}

} // namespace

QtPrinterSurface::QtPrinterSurface(QPrinter& printer)
    : m_printer(printer)
{
}

QtPrinterSurface::~QtPrinterSurface()
{
    // A job left open is one the program gave up on: nothing of it goes to paper.
    if (m_painter.isActive()) {
        m_printer.abort();
        m_painter.end();
    }
}

void QtPrinterSurface::setOrientation(int orientation)
{
    // The page being drawn keeps its geometry; the change waits for the next job.
    if (m_state == JobState::Painting)
        return;
    m_printer.setPageOrientation(orientation == Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

void QtPrinterSurface::setScaleMode(int)
{
    // Twips are the only unit the program prints in; the painter works in them from the start.
}

int QtPrinterSurface::pageWidth() const
{
    return int(std::lround(sheetTwips(m_printer.pageLayout()).width()));
}

int QtPrinterSurface::pageHeight() const
{
    return int(std::lround(sheetTwips(m_printer.pageLayout()).height()));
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
        const QPrinter::PrinterState state = m_printer.printerState();
        // Qt's CUPS engine hands the finished page to the server inside end() on this thread
        // and drops the answer; a queue that refused the job leaves its error here.
        const bool refused = !printsToFile(m_printer) && cupsLastError() >= IPP_STATUS_ERROR_BAD_REQUEST;
        if (!ended || refused || state == QPrinter::Error || state == QPrinter::Aborted) {
            ok = false;
            m_error = printsToFile(m_printer)
                ? QStringLiteral("Die Datei %1 konnte nicht vollständig geschrieben werden.")
                      .arg(inGermanQuotes(m_printer.outputFileName()))
                : QStringLiteral("Der Drucker %1 hat den Druckauftrag nicht angenommen.")
                      .arg(inGermanQuotes(m_printer.printerName()));
        }
    }
    if (!ok && error)
        *error = m_error;
    m_state = JobState::Idle;
    m_error.clear();
    return ok;
}

bool QtPrinterSurface::ensureJob()
{
    if (m_state == JobState::Painting)
        return true;
    if (m_state == JobState::Failed)
        return false;

    takeDefaultQueueWhenNone(m_printer);
    m_error = startFailure();
    if (m_error.isEmpty()) {
        // Full page puts the painter's origin at the sheet's corner whatever margins the page
        // layout carries; the printable area's corner is then a translation away.
        m_printer.setFullPage(true);
        if (!m_painter.begin(&m_printer))
            m_error = printsToFile(m_printer)
                ? QStringLiteral("Der Druck konnte nicht gestartet werden: Die Datei %1 lässt sich nicht schreiben.")
                      .arg(inGermanQuotes(m_printer.outputFileName()))
                : QStringLiteral("Der Druck konnte nicht gestartet werden: Der Drucker %1 ist nicht bereit.")
                      .arg(inGermanQuotes(m_printer.printerName()));
    }
    if (!m_error.isEmpty()) {
        m_state = JobState::Failed;
        return false;
    }

    const double scale = m_printer.resolution() / Units::kTwipsPerInch;
    m_painter.scale(scale, scale);
    m_painter.translate(printableOriginTwips(m_printer));
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform);
    m_state = JobState::Painting;
    return true;
}

// What is known to stop a job before trying to start it; empty when nothing is.
QString QtPrinterSurface::startFailure() const
{
    const QString prefix = QStringLiteral("Der Druck konnte nicht gestartet werden: ");
    const QString target = printsToFile(m_printer) ? m_printer.outputFileName() : m_printer.printerName();
    if (target.isEmpty())
        return prefix + QStringLiteral("Es ist kein Drucker eingerichtet.");
    if (printsToFile(m_printer))
        return {};
    switch (queueState(target)) {
    case QueueState::Missing:
        return prefix + QStringLiteral("Der Drucker %1 ist nicht verfügbar.").arg(inGermanQuotes(target));
    case QueueState::Rejecting:
        return prefix
            + QStringLiteral("Der Drucker %1 nimmt zurzeit keine Druckaufträge an.").arg(inGermanQuotes(target));
    case QueueState::Accepting:
        break;
    }
    return {};
}
