// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <optional>

// An enhanced metafile (.emf) held in memory. Its size comes from the header's frame, which
// is in himetric already, and the frame is what the picture shows (the bounds only say where
// the records drew). Drawing plays the records with our own EmfPlayer onto a QImage, its work
// bounded as the WMF player's.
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
    QRectF m_frame; // in the reference device's pixels
    QSizeF m_pixelsPerMillimetre;
    quint16 m_objectCount = 0;
};
