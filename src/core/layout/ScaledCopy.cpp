// SPDX-License-Identifier: GPL-2.0-or-later
#include "core/layout/ScaledCopy.h"

const QImage& ScaledCopy::of(const QImage& picture, QSize size)
{
    if (picture.isNull() || size.isEmpty()) {
        m_pictureKey = 0;
        m_copy = QImage();
        return m_copy;
    }
    if (picture.cacheKey() != m_pictureKey || m_copy.size() != size) {
        m_copy = scaled(picture, size);
        m_pictureKey = picture.cacheKey();
    }
    return m_copy;
}

QImage ScaledCopy::scaled(const QImage& picture, QSize size)
{
    if (picture.isNull() || size.isEmpty())
        return {};
    if (picture.size() == size)
        return picture;
    // QImage's smooth scaling sums every covered source pixel, weighted by how much of it
    // falls into the target pixel, when it reduces an axis, and interpolates when it enlarges.
    return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
