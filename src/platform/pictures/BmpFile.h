#pragma once

#include <QByteArrayView>
#include <QImage>

// BMP files whose pixels the program decodes itself (DibDecoder) rather than through Qt's
// reader: the 14-byte file header in front of a device-independent bitmap.
namespace BmpFile {

// Whether the BMP `file` is one DibDecoder takes.
bool decodedOurselves(QByteArrayView file);

// The pixel size the header of such a file gives (upright: rows stored top-down count as
// many as bottom-up ones); an invalid size when it cannot be read.
QSize size(QByteArrayView file);

// The picture of such a file at its natural size; a null image when it cannot be decoded or
// would take more than `maxImageBytes`.
QImage decode(QByteArrayView file, qint64 maxImageBytes);

} // namespace BmpFile
