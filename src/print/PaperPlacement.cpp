/*
 * Turns a slot's frame in the page preview into places on the printer's page, in twips: the
 * rectangle its picture is drawn into and the eight cut-mark lines around it. Both go through the
 * PreviewToPaper scale, and both round the positions they hand to the printer through single
 * precision.
 */
#include "PaperPlacement.h"

#include "Units.h"

namespace PaperPlacement {

namespace {

// Rounds by converting to float and back, so the result is exactly a value a float can hold.
double singlePrecision(double value)
{
    return double(float(value));
}

} // namespace

TwipsRect pictureOnPaper(int keepAspect, const QSizeF& copyHimetric, const TwipsRect& frame,
                         const PreviewToPaper& scale)
{
    // Without keep-aspect this rectangle is the result, with only left and top rounded below.
    const TwipsRect paper = scale.frameOnPaper(frame);
    TwipsRect drawn = paper;
    if (keepAspect == 1) {
        const double iw = copyHimetric.width();
        const double ih = copyHimetric.height();
        // Compared on the preview's frame, so that paper and screen fill the same side.
        const double byWidth = iw / frame.width;
        const double byHeight = ih / frame.height;
        // Example: a preview frame of 1000 x 1000 and a copy of 2000 x 1000 himetric give byWidth
        // 2 and byHeight 1, so the width is filled; on paper 1500 x 1200 the height becomes 1000 /
        // (2000 / 1500) = 750 and the top moves down by 600 - 375 = 225.
        if (byWidth > byHeight) {
            drawn.height = ih / (iw / paper.width);
            drawn.top = paper.top + paper.height / 2 - drawn.height / 2;
        } else if (byHeight > byWidth) {
            drawn.width = iw / (ih / paper.height);
            drawn.left = paper.left + paper.width / 2 - drawn.width / 2;
        }
        // Equal quotients, and the undefined ones of a collapsed frame: the whole frame.
    }
    // Only the position is rounded; width and height keep double precision.
    drawn.left = singlePrecision(drawn.left);
    drawn.top = singlePrecision(drawn.top);
    return drawn;
}

std::array<QLineF, 8> cutMarks(const TwipsRect& frame, const PreviewToPaper& scale)
{
    // The frame's corners on paper. The mark length is converted to twips directly, without the
    // scale, so it stays 0.3 cm on paper.
    const double left = scale.across(frame.left);
    const double top = scale.down(frame.top);
    const double right = scale.across(frame.left + frame.width);
    const double bottom = scale.down(frame.top + frame.height);
    const double dx = Units::centimetresToTwips(kCutMarkLengthCm);
    const double dy = dx;

    const auto line = [](double x1, double y1, double x2, double y2) {
        return QLineF(singlePrecision(x1), singlePrecision(y1), singlePrecision(x2), singlePrecision(y2));
    };
    return {
        line(left, top, left, top - dy),          line(left, top, left - dx, top),
        line(right, top, right, top - dy),        line(right, top, right + dx, top),
        line(right, bottom, right, bottom + dy),  line(right, bottom, right + dx, bottom),
        line(left, bottom, left, bottom + dy),    line(left, bottom, left - dx, bottom),
    };
}

} // namespace PaperPlacement
