// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QLineF>
#include <QMarginsF>
#include <QRectF>
#include <QString>

#include <span>
#include <vector>

// What of a print would fall outside the part of the sheet the printer reaches, and the
// question that asks whether to print all the same. Pure arithmetic in twips; the print jobs
// name their parts and ask.

// A part of a print as the question names it, and where it lies on the sheet.
struct SheetPart {
    QString what;  // "Bild 2", "Schneidmarken von Bild 2"
    QRectF extent; // twips from the sheet's corner; for lines the rectangle of their end points
};

// A part that would be cut, and by how much on each side, in millimetres (0 for a side it
// does not cross).
struct MarginCut {
    QString what;
    QMarginsF millimetres;

    bool operator==(const MarginCut&) const = default;
};

namespace MarginCheck {

// The parts that reach at least 0.05 mm beyond the printable area (twips from the sheet's
// corner), in the order given; an overhang that would read 0,0 mm is not worth a question.
std::vector<MarginCut> cuts(const std::vector<SheetPart>& parts, const QRectF& printable);

// The smallest rectangle holding all the lines' end points (none: an empty rectangle).
QRectF extentOfLines(std::span<const QLineF> lines);

// The German question for the cuts, one line per part with its sides and millimetres.
QString question(const std::vector<MarginCut>& cuts);

} // namespace MarginCheck
