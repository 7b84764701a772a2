// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QMarginsF>
#include <QRectF>
#include <QSizeF>

// The part of the sheet a printer reaches. Printers describe their unprintable margins for the
// sheet standing upright; a landscape job's page is that sheet turned so that its top edge is
// the upright sheet's left edge (as the print path turns it, measured on a cups-pdf queue).
namespace PrintableArea {

// The printable area in twips from the top-left corner of a sheet of `sheet` size in the job's
// orientation, from the margins of the upright sheet (twips).
QRectF onSheet(const QSizeF& sheet, const QMarginsF& uprightMargins, bool landscape);

} // namespace PrintableArea
