// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/pictures/EmfMapping.h"

#include <cmath>

namespace {

// Millimetres of a logical unit in the fixed mapping modes; 0 for the others.
double unitMillimetres(quint32 mode)
{
    switch (mode) {
    // Twips are 1/1440 inch, which is about 0.0176 mm.
    case EmfMapping::LoMetric:
        return 0.1;
    case EmfMapping::HiMetric:
        return 0.01;
    case EmfMapping::LoEnglish:
        return 0.254;
    case EmfMapping::HiEnglish:
        return 0.0254;
    case EmfMapping::Twips:
        return 25.4 / 1440;
    default:
        return 0;
    }
}

double ratio(double numerator, double denominator)
{
    // A zero extent gives a scale of 1 instead of a division by zero.
    return denominator == 0 ? 1 : numerator / denominator;
}

} // namespace

QTransform EmfMapping::pageToDevice(QSizeF pixelsPerMillimetre) const
{
    double scaleX = 1;
    double scaleY = 1;
    // In the fixed modes y grows upward, so its scale is negated: HiMetric at 3.78 pixels per
    // millimetre gives 0.0378 and −0.0378.
    if (const double unit = unitMillimetres(mode); unit != 0) {
        scaleX = unit * pixelsPerMillimetre.width();
        scaleY = -unit * pixelsPerMillimetre.height();
    } else if (mode == Anisotropic || mode == Isotropic) {
        scaleX = ratio(viewportExtent.width(), windowExtent.width());
        scaleY = ratio(viewportExtent.height(), windowExtent.height());
        if (mode == Isotropic) {
            const double both = std::min(std::abs(scaleX), std::abs(scaleY));
            scaleX = std::copysign(both, scaleX);
            scaleY = std::copysign(both, scaleY);
        }
    }
    // device = (page - window origin) × scale + viewport origin
    return QTransform(scaleX, 0, 0, scaleY, viewportOrigin.x() - windowOrigin.x() * scaleX,
                      viewportOrigin.y() - windowOrigin.y() * scaleY);
}
