// SPDX-License-Identifier: GPL-2.0-or-later
#include "core/modes/PassportLayout.h"

#include "core/units/Units.h"

namespace PassportLayout {

Layout layout(ModeWindowLayout::WindowSize window, const QSizeF& pictureHimetric, bool keepAspect)
{
    Layout l;
    l.lblVorschau = {150, 200, 1575, kLabelHeight};
    // The left preview takes half the window less its margins; its height leaves 2200 below it for
    // the control row.
    l.picVorschau = {150, l.lblVorschau.bottom(), window.width / 2 - 200 - 150,
                     window.height - 200 - 2200 - l.lblVorschau.height};

    l.picSeite = ModeWindowLayout::fitProportion(l.picVorschau, kSheetWidthCm, kSheetHeightCm);
    const TwipsRect& sheet = l.picSeite;
    // frame0 lies relative to the sheet preview: its left edge is a fourteenth of the sheet's
    // width, its top a 297th of its height, and its size is the photo's share of the sheet on each
    // axis.
    l.frame0 = {sheet.width / 14, sheet.height / 297, sheet.width / kSheetWidthCm * kPhotoWidthCm,
                sheet.height / kSheetHeightCm * kPhotoHeightCm};

    l.picVorschau2 = {l.picVorschau.right() + 150, l.picVorschau.top, l.picVorschau.width, l.picVorschau.height};
    l.lblVorschau2 = {l.picVorschau2.left, 200, 1335, kLabelHeight};
    // The enlarged photo has the photo's proportion, so the picture is placed into it as it is on
    // one printed photo.
    l.picPassbildGroß = ModeWindowLayout::fitProportion(l.picVorschau2, kPhotoWidthCm, kPhotoHeightCm);

    // The row starts 150 below the previews, whose bottom lies at 200 plus the label height plus
    // the preview height.
    l.controls
        = ModeWindowLayout::layoutControlRow(200 + l.picVorschau.height + 150 + l.lblVorschau.height, window.width);

    const TwipsRect& big = l.picPassbildGroß;
    l.imgVorschau2 = ModeWindowLayout::placePicture(pictureHimetric, QSizeF(big.width, big.height), keepAspect);

    // The small photo is the enlarged one scaled down to frame 0.
    const TwipsRect& shown = l.imgVorschau2;
    // Each axis scales by frame0's size over the enlarged box's size, so the picture lies in the
    // small frame exactly as it does in the big one.
    l.image0 = {shown.left / big.width * l.frame0.width, shown.top / big.height * l.frame0.height,
                shown.width / big.width * l.frame0.width, shown.height / big.height * l.frame0.height};
    return l;
}

std::array<TwipsRect, kPhotoCount> photoFrames(const QSizeF& sheet, const TwipsRect& frame0)
{
    // Columns stand a 42nd of the sheet's width apart and rows half a centimetre apart, both at
    // the preview's scale.
    const double columnGap = sheet.width() / 42;
    const double rowGap = sheet.height() * 0.5 / kSheetHeightCm;
    std::array<TwipsRect, kPhotoCount> frames;
    frames[0] = frame0;
    for (int k = 1; k < kColumns; ++k) {
        const TwipsRect& left = frames[std::size_t(k - 1)];
        frames[std::size_t(k)] = {left.right() + columnGap, left.top, left.width, left.height};
    }
    for (int k = kColumns; k < kPhotoCount; ++k) {
        const TwipsRect& above = frames[std::size_t(k - kColumns)];
        frames[std::size_t(k)] = {above.left, above.bottom() + rowGap, above.width, above.height};
    }
    return frames;
}

QRectF photoOnPaper(const QSizeF& sheet, const TwipsRect& frame, const TwipsRect& image)
{
    const double paperWidth = Units::centimetresToTwips(kSheetWidthCm);
    const double paperHeight = Units::centimetresToTwips(kSheetHeightCm);
    // Preview twips count from the sheet preview's corner; each axis scales by paper size over
    // preview size.
    return {(frame.left + image.left) / sheet.width() * paperWidth,
            (frame.top + image.top) / sheet.height() * paperHeight, image.width / sheet.width() * paperWidth,
            image.height / sheet.height() * paperHeight};
}

std::array<QRectF, kPhotoCount> photosOnPaper(const Layout& layout)
{
    const QSizeF sheet(layout.picSeite.width, layout.picSeite.height);
    const auto frames = photoFrames(sheet, layout.frame0);
    std::array<QRectF, kPhotoCount> photos;
    for (std::size_t k = 0; k < photos.size(); ++k)
        photos[k] = photoOnPaper(sheet, frames[k], layout.image0);
    return photos;
}

} // namespace PassportLayout
