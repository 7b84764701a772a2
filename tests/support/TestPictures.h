// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

#include <gtest/gtest.h>

// Test pictures made by the tests themselves: four coloured quadrants, so a turned, mirrored
// or shifted picture is told apart from a right one; noise, where every pixel counts; halves.
namespace TestPictures {

inline const QColor kTopLeft(220, 30, 40);
inline const QColor kTopRight(20, 160, 60);
inline const QColor kBottomLeft(30, 60, 200);
inline const QColor kBottomRight(240, 200, 20);

QImage quadrants(QSize size);

// Every pixel a different-looking colour (seeded, so a run repeats), opaque RGB32.
QImage noise(QSize size, quint32 seed = 1);

// A picture whose left half is red and right half blue: a turned or squeezed copy shows it.
QImage halves(QSize size);

// Fine detail: black and white columns, `whiteEvery` apart (one white column, then
// whiteEvery − 1 black ones); with `checkered`, every row is shifted by one, so 2 gives a
// 1-pixel checkerboard.
QImage stripes(QSize size, int whiteEvery, bool checkered);

// The darkest and the lightest grey (qGray) within `area` of `image`.
struct GreyRange {
    int darkest = 255;
    int lightest = 0;
};
GreyRange greyRange(const QImage& image, const QRect& area);

// A 24-bit uncompressed BMP with the 124-byte version-5 information header and the pixel data
// at offset 138, rows bottom-up and padded to four bytes, its header filled as a scanner fills it.
QByteArray versionFiveBmp(const QImage& image);

// Writes `image` in `format` ("bmp", "gif", "jpeg", "png", "tiff", "webp", "heif"): GIF by a
// small writer of our own, HEIF through libheif (with the image's colour profile), the others
// through QImageWriter. False on failure.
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

} // namespace TestPictures
