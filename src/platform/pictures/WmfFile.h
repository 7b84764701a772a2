// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <functional>
#include <optional>

#include "platform/pictures/WmfRecord.h"

// A Windows metafile (.wmf) held in memory: its logical frame, its size in himetric and a
// renderer that plays its records with our own WmfPlayer onto a QImage.
//
// A placeable header gives the frame (its bounding box) and the size (box ÷ units per inch ×
// 2540). Without one, the first window origin and extent records give the frame, and the
// mapping mode the units (twips for the anisotropic and isotropic modes). Without those
// either, the box around what the records draw is the frame.
class WmfFile {
public:
    // Checks the headers and that the records lead, each within the file, to the end record.
    // On failure returns nothing and puts a German message into `error`.
    static std::optional<WmfFile> read(QByteArray data, QString* error);

    // Whether the bytes start like a metafile (placeable key, or a standard header).
    static bool looksLikeWmf(QByteArrayView head);

    QSizeF himetric() const { return m_himetric; }
    QRectF frame() const { return m_frame; }

    // Draws the frame scaled to `size` on white. `size` must be non-empty.
    QImage render(QSize size) const;

private:
    WmfFile() = default;

    // Calls `visit` for every record up to and including the end record; false when the
    // records leave the file before reaching it. Every record moves on by at least six bytes,
    // so the walk ends for any input.
    bool forEachRecord(const std::function<void(const WmfRecord&)>& visit) const;

    QByteArray m_data;
    qsizetype m_firstRecord = 0;
    quint16 m_objectCount = 0;
    QRectF m_frame;
    QSizeF m_himetric;
};
