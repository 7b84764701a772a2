// SPDX-License-Identifier: GPL-2.0-or-later
#include "print/PassportPrintJob.h"

#include "platform/printing/PrinterSurface.h"

PassportPrintJob::PassportPrintJob(PrinterSurface& surface, Picture photo,
                                   const std::array<QRectF, PassportLayout::kPhotoCount>& onPaper)
    : m_surface(surface)
    , m_photo(std::move(photo))
    , m_onPaper(onPaper)
{
}

bool PassportPrintJob::print(const Progress& progress, QString* error)
{
    m_surface.setOrientation(PrinterSurface::Portrait);
    m_surface.setScaleMode(PrinterSurface::Twips);
    progress.begin(int(m_onPaper.size()));
    int done = 0;
    for (const QRectF& paper : m_onPaper) {
        m_surface.drawPicture(m_photo, paper.x(), paper.y(), paper.width(), paper.height());
        progress.step(++done);
    }
    progress.end();
    return m_surface.endDocument(error);
}
