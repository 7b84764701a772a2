#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// Pictures the source tests make for themselves.
namespace TestPictures {

// Every pixel a different-looking colour (seeded, so a run repeats), opaque RGB32.
QImage noise(QSize size, quint32 seed = 1);

// A picture whose left half is red and right half blue: a turned or squeezed copy shows it.
QImage halves(QSize size);

// Writes through QImageWriter ("bmp", "jpeg", "png"); false on failure.
bool write(const QImage& image, const QString& path, const char* format);

} // namespace TestPictures
