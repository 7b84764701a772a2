// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QSize>
#include <QString>

#include <functional>
#include <optional>

#include "core/pictures/Picture.h"

// Reading picture files (BMP, GIF, JPEG, PNG, TIFF, WebP, HEIF, WMF, EMF) and writing BMP files.
//
// The kind is told by the file's content (PictureKind), so a file with the wrong extension
// loads as what it is; anything else is refused. A picture with a colour profile of its own is
// converted to sRGB (ColourProfile.h). Loaded images are opaque
// (RGB32): transparent parts of GIFs and BMPs and the background of metafiles are white.
// A picture's himetric size is its natural size (bitmaps at 96 pixels per inch, metafiles
// their own bounds), also when it was decoded at another pixel size.
//
// No picture is decoded into more memory than QImageReader::allocationLimit() allows (Qt's
// default 128 MB); a file claiming a larger size gives an error instead. The limit also holds
// for the coefficients a progressive JPEG keeps while it is decoded. The one exception: an
// uncompressed BMP whose file holds all its rows may be decoded whole into up to 1 GB when it
// is asked for reduced, before it is scaled down (JPEG needs no such room, it is decoded
// reduced; a GIF or a run-length BMP of a few bytes may claim any size).

struct PictureLoadResult {
    std::optional<Picture> picture;
    QString error; // a German message for the user when `picture` is empty
};

// Loads the picture at its natural pixel size.
PictureLoadResult loadPicture(const QString& path);

// Decodes at the pixel size `chooseSize` picks from the natural pixel size (the upright size,
// after the EXIF orientation). JPEG is decoded reduced by the decoder itself through
// QImageReader::setScaledSize; metafiles are drawn at that size. An empty or invalid choice
// keeps the natural size.
PictureLoadResult loadPicture(const QString& path, const std::function<QSize(QSize natural)>& chooseSize);

// Writes the picture as a 24-bit BMP file. False with a German message in `error` (if given)
// when the picture is empty or the file cannot be written; then no file of that name is left
// behind, and one that was there before is unchanged.
bool savePictureAsBmp(const Picture& picture, const QString& path, QString* error);
