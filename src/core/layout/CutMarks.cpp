// SPDX-License-Identifier: GPL-2.0-or-later
#include "core/layout/CutMarks.h"

#include "core/layout/PageGeometry.h"
#include "core/units/Units.h"

namespace PaperPlacement {

bool slotGetsCutMarks(const ImageSlot& slot, const TwipsRect& frame)
{
    // Only the value 1 asks for marks; a slot without a source or a frame without positive width
    // and height gets none.
    return slot.cutMarks == 1 && slot.isFilled() && frame.width > 0 && frame.height > 0;
}

std::array<QLineF, 8> cutMarks(const TwipsRect& frame, const PreviewToPaper& scale)
{
    const double left = scale.across(frame.left);
    const double top = scale.down(frame.top);
    const double right = scale.across(frame.left + frame.width);
    const double bottom = scale.down(frame.top + frame.height);
    // The mark length is fixed in paper twips and is not passed through the scale, so it is 0.3 cm
    // on any printer; both directions share it.
    const double dx = Units::centimetresToTwips(kCutMarkLengthCm);
    const double dy = dx;

    const auto line = [](double x1, double y1, double x2, double y2) {
        return QLineF(inSinglePrecision(x1), inSinglePrecision(y1), inSinglePrecision(x2), inSinglePrecision(y2));
    };
    // Per corner, the first line runs vertically and the second horizontally; top marks run upward
    // (top − dy) and bottom marks downward (bottom + dy).
    return {
        line(left, top, left, top - dy),         line(left, top, left - dx, top),
        line(right, top, right, top - dy),       line(right, top, right + dx, top),
        line(right, bottom, right, bottom + dy), line(right, bottom, right + dx, bottom),
        line(left, bottom, left, bottom + dy),   line(left, bottom, left - dx, bottom),
    };
}

std::array<QLineF, 8> cutMarksInPreview(const TwipsRect& frame, double p1w, double p1h)
{
    // The paper here is an A4 sheet in twips, so the marks are placed as they would be printed on
    // A4.
    const PreviewToPaper a4{p1w, p1h, Units::centimetresToTwips(PageGeometry::kPageWidthCm),
                            Units::centimetresToTwips(PageGeometry::kPageHeightCm)};
    const auto back = [&](const QPointF& onPaper) {
        // Paper twips are scaled by p1w / paperWidth across and p1h / paperHeight down, bringing
        // the marks, including their fixed 0.3 cm length, into preview twips.
        return QPointF(onPaper.x() * p1w / a4.paperWidth, onPaper.y() * p1h / a4.paperHeight);
    };
    std::array<QLineF, 8> marks = cutMarks(frame, a4);
    for (QLineF& mark : marks)
        mark = QLineF(back(mark.p1()), back(mark.p2()));
    return marks;
}

} // namespace PaperPlacement
