// SPDX-License-Identifier: GPL-2.0-or-later
#include "print/WholePagePrintJob.h"

#include "core/modes/WholePageLayout.h"
#include "platform/pictures/SharperPicture.h"
#include "platform/printing/PrinterSurface.h"

namespace {

constexpr int kBlack = 0;

} // namespace

WholePagePrintJob::WholePagePrintJob(PrinterSurface& surface, Request request)
    : m_surface(surface)
    , m_request(std::move(request))
{
}

bool WholePagePrintJob::print(QString* error)
{
    m_surface.setOrientation(PrinterSurface::Landscape);
    m_surface.setScaleMode(PrinterSurface::Twips);
    const QRectF& paper = m_request.onPaper;
    // The place comes from the slot's picture; the pixels may come sharper from its file.
    const Picture drawn
        = SharperPicture::forPrinting(m_request.shown, m_request.loaded, m_request.turned, paper.size());
    m_surface.drawPicture(drawn, paper.x(), paper.y(), paper.width(), paper.height());
    if (m_request.cutMarks) {
        for (const QLineF& mark : WholePageLayout::cutMarks(paper))
            m_surface.drawLine(mark.x1(), mark.y1(), mark.x2(), mark.y2(), kBlack, WholePageLayout::kLineFlags);
    }
    return m_surface.endDocument(error);
}
