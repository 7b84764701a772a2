// SPDX-License-Identifier: GPL-2.0-or-later
#include "print/WholePagePrintJob.h"

#include "core/modes/WholePageLayout.h"
#include "platform/printing/PrinterSurface.h"
#include "print/MarginQuestion.h"

namespace {

constexpr int kBlack = 0;

} // namespace

WholePagePrintJob::WholePagePrintJob(PrinterSurface& surface, Dialogs& dialogs, Request request)
    : m_surface(surface)
    , m_dialogs(dialogs)
    , m_request(std::move(request))
{
}

bool WholePagePrintJob::print(QString* error)
{
    m_surface.setOrientation(PrinterSurface::Landscape);
    m_surface.setScaleMode(PrinterSurface::Twips);
    const QRectF printable = m_surface.printableArea();
    const QRectF& paper = m_request.onPaper;
    // The marks are computed even when none are asked for; they are used only when cutMarks is
    // set.
    const std::array<QLineF, 8> marks = WholePageLayout::cutMarks(paper);

    std::vector<SheetPart> parts{{QStringLiteral("Bild"), paper}};
    if (m_request.cutMarks)
        parts.push_back({QStringLiteral("Schneidmarken"), MarginCheck::extentOfLines(marks)});
    // A declined question returns true with nothing drawn.
    if (!MarginQuestion::printAllTheSame(m_dialogs, MarginCheck::cuts(parts, printable)))
        return true;

    // Laid out from the sheet's edge; the surface counts from the printable area's corner.
    const QPointF origin = printable.topLeft();
    const QRectF drawnAt = paper.translated(-origin);
    // The copy is chosen for the size on paper, so it may come sharper from the file; the position
    // uses the shifted rectangle.
    const Picture drawn = m_request.picture.forPaper(paper.size());
    m_surface.drawPicture(drawn, drawnAt.x(), drawnAt.y(), drawnAt.width(), drawnAt.height());
    if (m_request.cutMarks) {
        for (const QLineF& mark : marks) {
            // Each mark is shifted by the printable area's corner, as the picture is.
            const QLineF line = mark.translated(-origin);
            m_surface.drawLine(line.x1(), line.y1(), line.x2(), line.y2(), kBlack, WholePageLayout::kLineFlags);
        }
    }
    return m_surface.endDocument(error);
}
