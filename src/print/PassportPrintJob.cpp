// SPDX-License-Identifier: GPL-2.0-or-later
#include "print/PassportPrintJob.h"

#include "platform/printing/PrinterSurface.h"
#include "print/MarginQuestion.h"

namespace {

// Neighbouring photos cut alike are named together ("Passbilder Nr. 1 bis 5"), so that a row
// at the sheet's edge is one line of the question rather than five.
std::vector<MarginCut> namedByRuns(const std::vector<std::pair<int, QMarginsF>>& cutPhotos)
{
    // The input must be ordered by photo number, as cutsByMargins gives it. A run grows while the
    // numbers follow on one another and the margins equal those of the run's first photo. Example:
    // photos 1, 2 and 3 cut alike and photo 5 cut differently give "Passbilder Nr. 1 bis 3" and
    // "Passbild Nr. 5". An empty input gives an empty list.
    std::vector<MarginCut> named;
    for (std::size_t first = 0; first < cutPhotos.size();) {
        std::size_t last = first;
        while (last + 1 < cutPhotos.size() && cutPhotos[last + 1].first == cutPhotos[last].first + 1
               && cutPhotos[last + 1].second == cutPhotos[first].second)
            ++last;
        const int from = cutPhotos[first].first;
        const int to = cutPhotos[last].first;
        named.push_back({from == to ? QStringLiteral("Passbild Nr. %1").arg(from)
                                    : QStringLiteral("Passbilder Nr. %1 bis %2").arg(from).arg(to),
                         cutPhotos[first].second});
        first = last + 1;
    }
    return named;
}

} // namespace

PassportPrintJob::PassportPrintJob(PrinterSurface& surface, Dialogs& dialogs, Picture photo,
                                   const std::array<QRectF, PassportLayout::kPhotoCount>& onPaper)
    : m_surface(surface)
    , m_dialogs(dialogs)
    , m_photo(std::move(photo))
    , m_onPaper(onPaper)
{
}

std::vector<MarginCut> PassportPrintJob::cutsByMargins(const QRectF& printable) const
{
    std::vector<std::pair<int, QMarginsF>> cutPhotos;
    for (std::size_t k = 0; k < m_onPaper.size(); ++k) {
        // Each photo is checked alone under an empty name; only the margins of its single result
        // are kept, because the names come from namedByRuns.
        const std::vector<MarginCut> cut = MarginCheck::cuts({{QString(), m_onPaper[k]}}, printable);
        if (!cut.empty())
            cutPhotos.emplace_back(int(k) + 1, cut.front().millimetres);
    }
    return namedByRuns(cutPhotos);
}

bool PassportPrintJob::print(const Progress& progress, QString* error)
{
    m_surface.setOrientation(PrinterSurface::Portrait);
    m_surface.setScaleMode(PrinterSurface::Twips);
    const QRectF printable = m_surface.printableArea();
    // A declined question returns true, meaning no error: nothing is drawn and the progress
    // callbacks are never called.
    if (!MarginQuestion::printAllTheSame(m_dialogs, cutsByMargins(printable)))
        return true;

    // Laid out from the sheet's edge; the surface counts from the printable area's corner.
    const QPointF origin = printable.topLeft();
    progress.begin(int(m_onPaper.size()));
    int done = 0;
    for (const QRectF& onPaper : m_onPaper) {
        const QRectF paper = onPaper.translated(-origin);
        // Every photo is drawn from the same m_photo; only the rectangle changes.
        m_surface.drawPicture(m_photo, paper.x(), paper.y(), paper.width(), paper.height());
        progress.step(++done);
    }
    progress.end();
    // The printer's verdict on the whole document is the job's result.
    return m_surface.endDocument(error);
}
