// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/pictures/SharperPicture.h"

#include <QImageReader>
#include <QTransform>

#include <algorithm>
#include <cmath>

#include "core/layout/CropToFill.h"
#include "core/units/Units.h"
#include "platform/pictures/FileFingerprint.h"
#include "platform/pictures/PictureFile.h"

namespace SharperPicture {

namespace {

constexpr double kBytesPerPixel = 4;

// The smallest size of the picture's own proportions that covers `needed` in both directions
// (a stretched rectangle may need more across than down). A photo is never read above its own
// size; a drawing is drawn at what the rectangle needs, within the pixels Qt's image readers
// may allocate for one picture (PictureFile.h), so it never takes more memory than a photo can.
QSize coveringSize(QSize natural, QSize needed, bool drawing)
{
    double scale = std::max(double(needed.width()) / natural.width(), double(needed.height()) / natural.height());
    if (!drawing)
        scale = std::min(1.0, scale);
    else if (const int megabytes = QImageReader::allocationLimit(); megabytes > 0) {
        const double mostPixels = double(megabytes) * 1024 * 1024 / kBytesPerPixel;
        // A little below the limit, so that rounding up each side cannot pass it.
        scale = std::min(scale, 0.999 * std::sqrt(mostPixels / (double(natural.width()) * natural.height())));
    }
    return QSize(std::max(1, int(std::ceil(natural.width() * scale))),
                 std::max(1, int(std::ceil(natural.height() * scale))));
}

} // namespace

QSize pixelsNeeded(const QSizeF& twips)
{
    const auto pixels = [](double value) {
        return std::max(0, int(std::ceil(value / Units::kTwipsPerInch * kPixelsPerInch - 1e-9)));
    };
    return QSize(pixels(twips.width()), pixels(twips.height()));
}

Picture forPrinting(const Picture& held, const Picture& loaded, bool turned, const QSizeF& twips)
{
    const QSize neededOnPaper = pixelsNeeded(twips);
    if (!loaded.origin || held.isEmpty() || neededOnPaper.isEmpty())
        return held;
    if (held.image.width() >= neededOnPaper.width() && held.image.height() >= neededOnPaper.height())
        return held;
    const PictureOrigin& origin = *loaded.origin;
    if (origin.pixels.isEmpty() || !FileFingerprint::matchesOrigin(origin))
        return held;

    // The file holds the picture as loaded, so a turned copy's need is turned back first.
    const QSize needed = turned ? neededOnPaper.transposed() : neededOnPaper;
    bool sameFile = true;
    const PictureLoadResult again = loadPicture(origin.path, [&](QSize natural) {
        sameFile = natural == origin.pixels;
        return coveringSize(natural, needed, origin.drawing);
    });
    const auto pixelCount = [](const QImage& image) { return qint64(image.width()) * image.height(); };
    // The file read again must still be the one checked above.
    sameFile = sameFile && again.picture && again.picture->origin
        && again.picture->origin->fingerprint == origin.fingerprint;
    if (!again.picture || !sameFile || pixelCount(again.picture->image) <= pixelCount(held.image))
        return held;
    Picture sharper{again.picture->image, held.himetric};
    if (turned)
        sharper.image = sharper.image.transformed(QTransform().rotate(-90));
    if (sharper.image.isNull())
        return held;
    return sharper;
}

Picture partForPrinting(const Picture& held, const Picture& loaded, bool turned, const QSizeF& twips,
                        const QRectF& part)
{
    if (part == CropToFill::kWholePicture || part.isEmpty())
        return forPrinting(held, loaded, turned, twips);
    const QSizeF wholeTwips(twips.width() / part.width(), twips.height() / part.height());
    return CropToFill::partOf(forPrinting(held, loaded, turned, wholeTwips), part);
}

} // namespace SharperPicture
