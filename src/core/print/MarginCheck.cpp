// SPDX-License-Identifier: GPL-2.0-or-later
#include "core/print/MarginCheck.h"

#include <QLocale>
#include <QStringList>

#include <algorithm>

#include "core/units/Units.h"

namespace MarginCheck {

namespace {

// This is the threshold below which an overhang counts as none. Example: 0.04 mm is dropped.
constexpr double kSmallestCutMm = 0.05;

double beyond(double overhangTwips)
{
    const double mm = Units::twipsToCentimetres(overhangTwips) * 10;
    // A part inside the printable edge gives a negative overhang, which also falls below the
    // threshold. Every side therefore ends up either 0 or at least 0.05 mm.
    return mm >= kSmallestCutMm ? mm : 0;
}

QString millimetres(double mm)
{
    // The German locale gives a decimal comma and one decimal, so 2.5 reads "2,5 mm".
    return QLocale(QLocale::German).toString(mm, 'f', 1) + QStringLiteral(" mm");
}

} // namespace

std::vector<MarginCut> cuts(const std::vector<SheetPart>& parts, const QRectF& printable)
{
    std::vector<MarginCut> result;
    for (const SheetPart& part : parts) {
        const QRectF& e = part.extent;
        // Each side is measured in its own outward direction: the printable edge minus the extent
        // on the left and at the top, the extent minus the printable edge on the right and at the
        // bottom. Example: extent left 200 and printable left 767 give 567 twips, about 10.0 mm,
        // on the left.
        const QMarginsF mm(beyond(printable.left() - e.left()), beyond(printable.top() - e.top()),
                           beyond(e.right() - printable.right()), beyond(e.bottom() - printable.bottom()));
        // All four sides at 0 means the part lies within reach, and it is left out of the result.
        if (!mm.isNull())
            result.push_back({part.what, mm});
    }
    return result;
}

QRectF extentOfLines(std::span<const QLineF> lines)
{
    if (lines.empty())
        return {};
    // The rectangle is seeded with the first point rather than zeros, so lines far from the origin
    // do not stretch it to the corner. The empty case has already returned.
    double left = lines.front().x1();
    double top = lines.front().y1();
    double right = left;
    double bottom = top;
    for (const QLineF& line : lines) {
        for (const QPointF& end : {line.p1(), line.p2()}) {
            left = std::min(left, end.x());
            top = std::min(top, end.y());
            right = std::max(right, end.x());
            bottom = std::max(bottom, end.y());
        }
    }
    // A single straight mark gives a rectangle of zero width or zero height.
    return QRectF(left, top, right - left, bottom - top);
}

QString question(const std::vector<MarginCut>& cuts)
{
    QStringList lines;
    for (const MarginCut& cut : cuts) {
        const QMarginsF& mm = cut.millimetres;
        QStringList sides;
        // Only sides that are cut are named, in the order left, top, right, bottom. Example: left
        // 2.5 and bottom 1 give "Bild 2: links 2,5 mm, unten 1,0 mm".
        if (mm.left() > 0)
            sides << QStringLiteral("links ") + millimetres(mm.left());
        if (mm.top() > 0)
            sides << QStringLiteral("oben ") + millimetres(mm.top());
        if (mm.right() > 0)
            sides << QStringLiteral("rechts ") + millimetres(mm.right());
        if (mm.bottom() > 0)
            sides << QStringLiteral("unten ") + millimetres(mm.bottom());
        lines << cut.what + QStringLiteral(": ") + sides.join(QStringLiteral(", "));
    }
    // With no cuts, the text still holds the lead sentence and the closing question, with nothing
    // between them.
    return QStringLiteral("Der Drucker kann nicht bis an den Rand des Blattes drucken. Abgeschnitten würden:\n\n")
        + lines.join(QLatin1Char('\n')) + QStringLiteral("\n\nTrotzdem drucken?");
}

} // namespace MarginCheck
