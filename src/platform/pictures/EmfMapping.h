// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QPointF>
#include <QSizeF>
#include <QTransform>

// The page space of an enhanced metafile's device context: its mapping mode, window and
// viewport. pageToDevice() maps page coordinates (logical ones after the world transform) to
// the reference device's pixels, whose size in millimetres the header gives.
struct EmfMapping {
    enum Mode : quint32 {
        Text = 1,
        LoMetric = 2,
        HiMetric = 3,
        LoEnglish = 4,
        HiEnglish = 5,
        Twips = 6,
        Isotropic = 7,
        Anisotropic = 8,
    };
    quint32 mode = Text;
    QPointF windowOrigin;
    QSizeF windowExtent{1, 1};
    QPointF viewportOrigin;
    QSizeF viewportExtent{1, 1};

    // The fixed modes count in their unit, y upwards; text mode in device pixels; the
    // isotropic mode keeps one scale for both axes, the smaller of the two.
    QTransform pageToDevice(QSizeF pixelsPerMillimetre) const;
};
