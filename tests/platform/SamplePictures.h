#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

#include <gtest/gtest.h>

// Test pictures made by the tests themselves: four coloured quadrants, so a turned, mirrored
// or shifted picture is told apart from a right one.
namespace SamplePictures {

inline const QColor kTopLeft(220, 30, 40);
inline const QColor kTopRight(20, 160, 60);
inline const QColor kBottomLeft(30, 60, 200);
inline const QColor kBottomRight(240, 200, 20);

QImage quadrants(QSize size);

// Writes `image` in `format` ("bmp", "gif", "jpeg", "png"): GIF by a small writer of our own,
// the others through QImageWriter. False on failure.
bool write(const QImage& image, const QString& path, const char* format);
QByteArray encode(const QImage& image, const char* format);

// A JPEG of `image` with an EXIF APP1 segment carrying the given orientation (1 … 8).
QByteArray jpegWithOrientation(const QImage& image, quint16 orientation);

bool writeBytes(const QString& path, const QByteArray& bytes);
QByteArray readBytes(const QString& path);

// Passes when every channel of `actual` is within `tolerance` of `expected`.
::testing::AssertionResult colourNear(const QColor& actual, const QColor& expected, int tolerance);

// The colour at the centre of each quadrant of an image showing quadrants(), in the order
// top left, top right, bottom left, bottom right.
struct QuadrantColours {
    QColor topLeft, topRight, bottomLeft, bottomRight;
};
QuadrantColours sampleQuadrants(const QImage& image);

} // namespace SamplePictures
