// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QImage>
#include <QSizeF>

#include <optional>

#include "core/pictures/PictureOrigin.h"

// A picture as the program keeps it: the decoded image plus its natural size in himetric
// (0.01 mm). Bitmaps count 96 pixels per inch; a metafile reports its own bounds. An empty
// picture (null image) shows nothing. A picture read from a file remembers that file, so that
// printing can read it again sharper (SharperPicture.h).
struct Picture {
    QImage image;
    QSizeF himetric;
    std::optional<PictureOrigin> origin = std::nullopt;

    bool isEmpty() const { return image.isNull(); }

    static Picture fromImage(QImage image);
    static Picture empty() { return {}; }
};
