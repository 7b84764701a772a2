// SPDX-License-Identifier: GPL-2.0-or-later
#include "print/BiometricPrintJob.h"

#include "core/modes/BiometricSheet.h"
#include "platform/printing/PrinterSurface.h"

namespace {

// Passed through to the surface; it does not change the line.
constexpr int kLineFlags = 0;

} // namespace

BiometricPrintJob::BiometricPrintJob(PrinterSurface& surface, PictureToPrint picture)
    : m_surface(surface)
    , m_picture(std::move(picture))
{
}

bool BiometricPrintJob::print(const Progress& progress, QString* error)
{
    m_surface.setOrientation(PrinterSurface::Portrait);
    m_surface.setScaleMode(PrinterSurface::Twips);
    const QRectF printable = m_surface.printableArea();
    const BiometricSheet::Grid grid = BiometricSheet::grid(printable);
    if (grid.photos.empty()) {
        // Ends the job the measuring may have begun; it has nothing drawn and prints nothing.
        QString ignored;
        (void)m_surface.endDocument(&ignored);
        if (error)
            *error = QStringLiteral("Auf den bedruckbaren Bereich dieses Druckers passt kein biometrisches "
                                    "Passbild (3,5 × 4,5 cm).");
        return false;
    }

    // The place comes from the window's copy; the pixels may come sharper from the file.
    const Picture photo = m_picture.forPaper(grid.photos.front().size());
    // Laid out from the sheet's edge; the surface counts from the printable area's corner.
    const QPointF origin = printable.topLeft();
    progress.begin(int(grid.photos.size()));
    int done = 0;
    for (const QRectF& onPaper : grid.photos) {
        const QRectF drawnAt = onPaper.translated(-origin);
        m_surface.drawPicture(photo, drawnAt.x(), drawnAt.y(), drawnAt.width(), drawnAt.height());
        progress.step(++done);
    }
    for (const QLineF& cut : grid.cutLines) {
        const QLineF line = cut.translated(-origin);
        m_surface.drawLine(line.x1(), line.y1(), line.x2(), line.y2(), kCutLineColour, kLineFlags);
    }
    progress.end();
    return m_surface.endDocument(error);
}
