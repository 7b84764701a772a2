// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QImage>
#include <QSize>

// A picture scaled once to the pixel size it is shown at, kept until the picture or the size
// changes, so that repainting is a plain copy of pixels. Reducing averages every source pixel
// over the area it covers (a 1-pixel checkerboard comes out even grey); the painter's smooth
// transform samples only the nearest four pixels and aliases on fine detail.
class ScaledCopy {
public:
    // The picture at `size` device pixels; a null image for an empty size or picture. The
    // picture counts as the same while its data is shared (QImage::cacheKey).
    const QImage& of(const QImage& picture, QSize size);
    // The copy `of` returned last.
    const QImage& current() const { return m_copy; }

    // Scales without keeping anything: area average where it reduces, smooth where it enlarges.
    static QImage scaled(const QImage& picture, QSize size);

private:
    qint64 m_pictureKey = 0;
    QImage m_copy;
};
