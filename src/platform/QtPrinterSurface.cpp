#include "QtPrinterSurface.h"

#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

#include <cmath>

#include "Picture.h"
#include "Units.h"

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

QString quoted(const QString& name)
{
    return QStringLiteral("„%1“").arg(name);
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
        if (!ended || state == QPrinter::Error || state == QPrinter::Aborted) {
            ok = false;
            m_error = printsToFile(m_printer)
                ? QStringLiteral("Die Datei %1 konnte nicht vollständig geschrieben werden.")
                      .arg(quoted(m_printer.outputFileName()))
                : QStringLiteral("Der Drucker %1 hat den Druckauftrag nicht angenommen.")
                      .arg(quoted(m_printer.printerName()));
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

    m_error = startFailure();
    if (m_error.isEmpty()) {
        m_printer.setFullPage(printsToFile(m_printer));
        if (!m_painter.begin(&m_printer))
            m_error = printsToFile(m_printer)
                ? QStringLiteral("Der Druck konnte nicht gestartet werden: Die Datei %1 lässt sich nicht schreiben.")
                      .arg(quoted(m_printer.outputFileName()))
                : QStringLiteral("Der Druck konnte nicht gestartet werden: Der Drucker %1 ist nicht bereit.")
                      .arg(quoted(m_printer.printerName()));
    }
    if (!m_error.isEmpty()) {
        m_state = JobState::Failed;
        return false;
    }

    const double scale = m_printer.resolution() / Units::kTwipsPerInch;
    m_painter.scale(scale, scale);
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
    if (!printsToFile(m_printer) && !QPrinterInfo::availablePrinterNames().contains(target))
        return prefix + QStringLiteral("Der Drucker %1 ist nicht verfügbar.").arg(quoted(target));
    return {};
}
