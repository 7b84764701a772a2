// SPDX-License-Identifier: GPL-2.0-or-later
#include "core/modes/WholePageLayout.h"

#include "core/units/Units.h"

namespace WholePageLayout {

Layout layout(ModeWindowLayout::WindowSize window)
{
    Layout l;
    // The preview area starts 150 in and 200 down and leaves 400 of the width. It leaves 2400 of
    // the height, of which 350 go to the gaps around it, so 2050 remain below for the control row.
    // Example: a window 12000 × 9000 gives an area 11600 × 6600.
    l.picVorschau = {150, 200, window.width - 400, window.height - 2400};

    // The largest landscape page that fits in the preview area, centred there.
    l.picVorschauInnen = ModeWindowLayout::fitProportion(l.picVorschau, kPageWidthCm, kPageHeightCm);

    const TwipsRect& page = l.picVorschauInnen;
    // Each margin is 1.5 cm scaled by the page's own preview scale, and it counts from the page's
    // corner. Example: a page 14850 wide gets a left margin of 750 and a printable width of 13350.
    l.picVorschauMitRand = {page.width * kMarginCm / kPageWidthCm, page.height * kMarginCm / kPageHeightCm,
                            page.width - page.width * (2 * kMarginCm) / kPageWidthCm,
                            page.height - page.height * (2 * kMarginCm) / kPageHeightCm};

    // The control row starts 150 below the preview area's bottom edge.
    l.controls = ModeWindowLayout::layoutControlRow(200 + l.picVorschau.height + 150, window.width);
    return l;
}

QRectF pictureOnPaper(const TwipsRect& page, const TwipsRect& printable, const TwipsRect& image)
{
    // The printable box's offset is added to the picture's, because `image` counts from the
    // printable box and the sheet counts from the page corner. The scale is taken separately
    // across and down.
    const double across = Units::centimetresToTwips(kPageWidthCm) / page.width;
    const double down = Units::centimetresToTwips(kPageHeightCm) / page.height;
    return {(printable.left + image.left) * across, (printable.top + image.top) * down, image.width * across,
            image.height * down};
}

std::array<QLineF, 8> cutMarks(const QRectF& picture)
{
    // Marks keep a fixed distance from the corner and a fixed length on paper, whatever the
    // picture's size.
    const double gap = Units::centimetresToTwips(kCutMarkGapCm);
    const double length = Units::centimetresToTwips(kCutMarkLengthCm);
    const double x = picture.x();
    const double y = picture.y();
    const double r = picture.x() + picture.width();
    const double b = picture.y() + picture.height();
    return {
        QLineF(x - gap, y, x - gap - length, y), QLineF(x, y - gap, x, y - gap - length),
        QLineF(r + gap, y, r + gap + length, y), QLineF(r, y - gap, r, y - gap - length),
        QLineF(x - gap, b, x - gap - length, b), QLineF(x, b + gap, x, b + gap + length),
        QLineF(r + gap, b, r + gap + length, b), QLineF(r, b + gap, r, b + gap + length),
    };
}

std::array<QLineF, 8> cutMarksInPreview(const Layout& layout, const TwipsRect& image)
{
    const TwipsRect& page = layout.picVorschauInnen;
    // These factors are the reciprocals of pictureOnPaper's. The marks are computed exactly as the
    // print does and then shrunk back, so the preview and the paper cannot disagree.
    const double across = page.width / Units::centimetresToTwips(kPageWidthCm);
    const double down = page.height / Units::centimetresToTwips(kPageHeightCm);
    const auto back = [&](const QPointF& onPaper) { return QPointF(onPaper.x() * across, onPaper.y() * down); };
    std::array<QLineF, 8> marks = cutMarks(pictureOnPaper(page, layout.picVorschauMitRand, image));
    for (QLineF& mark : marks)
        mark = QLineF(back(mark.p1()), back(mark.p2()));
    return marks;
}

} // namespace WholePageLayout
