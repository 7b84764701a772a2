#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// Pictures the source tests make for themselves.
namespace TestPictures {

// Every pixel a different-looking colour (seeded, so a run repeats), opaque RGB32.
QImage noise(QSize size, quint32 seed = 1);

// A picture whose left half is red and right half blue: a turned or squeezed copy shows it.
QImage halves(QSize size);

// A 24-bit uncompressed BMP with the 124-byte version-5 information header and the pixel data
// at offset 138, rows bottom-up and padded to four bytes, its header filled as a scanner fills it.
QByteArray versionFiveBmp(const QImage& image);

// Writes through QImageWriter ("bmp", "jpeg", "png"); false on failure.
bool write(const QImage& image, const QString& path, const char* format);

} // namespace TestPictures
