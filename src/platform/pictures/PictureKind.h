// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArrayView>

// The kinds of picture file the program reads, told by their first bytes, never by the file
// name: a JPEG named .bmp is read as a JPEG.
enum class PictureKind { Unknown, Bmp, Gif, Jpeg, Png, Tiff, Webp, Heif, Wmf, Emf };

// `head` is the start of the file; 64 bytes are enough for every kind.
PictureKind pictureKindOf(QByteArrayView head);
