// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <optional>

// An enhanced metafile (.emf) held in memory. Its size comes from the header's frame, which
// is in himetric already; drawing goes through libemf2svg to SVG and Qt Svg to a QImage. The
// work is bounded whatever the file holds: the converter gets at most what EmfRecordLimit
// allows, and painting stops once its calls have spent the budget of a BoundedPainting.
//
// libemf2svg misplaces bitmaps (StretchDIBits) when the window origin is not at zero: it
// offsets their size as if it were a point, so such bitmaps come out empty.
class EmfFile {
public:
    // Checks the header and that the records lead, each within the file, to the end record.
    // On failure returns nothing and puts a German message into `error`.
    static std::optional<EmfFile> read(QByteArray data, QString* error);

    // Whether the bytes start with an EMF header record carrying the " EMF" signature.
    static bool looksLikeEmf(QByteArrayView head);

    QSizeF himetric() const { return m_himetric; }

    // Draws the picture scaled to `size` on white; a null image when it cannot be drawn.
    QImage render(QSize size) const;

private:
    EmfFile() = default;

    QByteArray m_data;
    QSizeF m_himetric;
};
