// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArrayView>

#include "platform/pictures/PictureKind.h"

// Whether a BMP, GIF or JPEG file holds all of its picture. Qt's decoders read a file that
// stops early as a picture with a grey or blank rest and report success; these checks find
// the cut by the file's structure. Where the structure is not what they expect they answer
// true and leave the verdict to the decoder. Metafiles are checked by their own readers.
bool bitmapDataComplete(PictureKind kind, QByteArrayView file);

// Whether the BMP `file` stores every pixel row uncompressed. Only such a file is as large as
// its picture; a run-length BMP or a GIF of a few bytes can claim any size and leave the
// decoder to fill it.
bool bmpStoresEveryRow(QByteArrayView file);
