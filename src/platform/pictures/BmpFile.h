// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArrayView>
#include <QColorSpace>
#include <QImage>

// BMP files: the 14-byte file header in front of a device-independent bitmap. Those whose
// pixels Qt's reader gets wrong the program decodes itself (DibDecoder); the colour profile a
// file may embed is read here, since Qt's reader ignores it.
namespace BmpFile {

// Whether the BMP `file` is one DibDecoder takes.
bool decodedOurselves(QByteArrayView file);

// The pixel size the header of such a file gives (upright: rows stored top-down count as
// many as bottom-up ones); an invalid size when it cannot be read.
QSize size(QByteArrayView file);

// The picture of such a file at its natural size; a null image when it cannot be decoded or
// would take more than `maxImageBytes`.
QImage decode(QByteArrayView file, qint64 maxImageBytes);

// The colour profile a BMP with the version-5 header embeds (PROFILE_EMBEDDED); an invalid
// colour space for any other BMP, which is taken as sRGB.
QColorSpace embeddedColourSpace(QByteArrayView file);

} // namespace BmpFile
