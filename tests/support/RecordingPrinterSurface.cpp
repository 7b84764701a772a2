// SPDX-License-Identifier: GPL-2.0-or-later
#include "RecordingPrinterSurface.h"

#include "core/pictures/Picture.h"
#include "core/print/PrintableArea.h"

RecordingPrinterSurface::RecordingPrinterSurface(int portraitWidth, int portraitHeight)
    : m_portraitWidth(portraitWidth)
    , m_portraitHeight(portraitHeight)
{
}

// The orientation is kept so that the page size and printable area follow later turns.
void RecordingPrinterSurface::setOrientation(int orientation)
{
    m_orientation = orientation;
    record({.kind = Call::Kind::SetOrientation, .value = orientation});
}

// Only recorded; the scale mode changes nothing here.
void RecordingPrinterSurface::setScaleMode(int scaleMode)
{
    record({.kind = Call::Kind::SetScaleMode, .value = scaleMode});
}

int RecordingPrinterSurface::pageWidth()
{
    // Landscape swaps the portrait sides, so by default the page is 16838 x 11906 twips.
    return m_orientation == Landscape ? m_portraitHeight : m_portraitWidth;
}

int RecordingPrinterSurface::pageHeight()
{
    return m_orientation == Landscape ? m_portraitWidth : m_portraitHeight;
}

QRectF RecordingPrinterSurface::printableArea()
{
    // The margins are always those of the upright sheet; onSheet is told whether the sheet is
    // turned.
    return PrintableArea::onSheet(QSizeF(pageWidth(), pageHeight()), m_uprightMargins, m_orientation == Landscape);
}

void RecordingPrinterSurface::drawPicture(const Picture& picture, double left, double top, double width, double height)
{
    record({.kind = Call::Kind::DrawPicture, .image = picture.image, .rect = QRectF(left, top, width, height)});
}

void RecordingPrinterSurface::drawLine(double x1, double y1, double x2, double y2, int colour, int flags)
{
    record({.kind = Call::Kind::DrawLine, .line = QLineF(x1, y1, x2, y2), .colour = colour, .flags = flags});
}

// The end is recorded even when the job fails, so a test sees the attempt. The failure stays in
// place for every later job until failJobs gets an empty string.
bool RecordingPrinterSurface::endDocument(QString* error)
{
    record({.kind = Call::Kind::EndDocument});
    if (m_failure.isEmpty())
        return true;
    if (error)
        *error = m_failure;
    return false;
}

void RecordingPrinterSurface::record(Call call)
{
    // The call is stored before the handler runs, so the handler already finds it in calls(). The
    // reference it gets stays valid only until the vector next grows or is cleared.
    m_calls.push_back(std::move(call));
    if (m_handler)
        m_handler(m_calls.back());
}

std::vector<RecordingPrinterSurface::Call> RecordingPrinterSurface::calls(Call::Kind kind) const
{
    // Copies of the matching calls, in the order they were recorded.
    std::vector<Call> matching;
    for (const Call& call : m_calls) {
        if (call.kind == kind)
            matching.push_back(call);
    }
    return matching;
}
