/*
 * Builds the pictures and byte streams that the source tests load. noise fills an opaque RGB32
 * picture from a seeded generator, halves paints a red left half over blue, and versionFiveBmp
 * writes a 24-bit BMP by hand with a 124-byte header. write saves through QImageWriter and fixes
 * the JPEG quality, so the same picture gives the same file on every run.
 */
#include "TestPictures.h"

#include <QImageWriter>
#include <QPainter>
#include <QRandomGenerator>
#include <QtEndian>

namespace TestPictures {

QImage noise(QSize size, quint32 seed)
{
    QImage image(size, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    for (int y = 0; y < image.height(); ++y) {
        // RGB32 stores each pixel as one 32-bit word, 0xffRRGGBB, so the loop can write whole
        // words straight into the scan line.
        auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = 0xff000000u | (random.generate() & 0x00ffffffu);
    }
    return image;
}

QImage halves(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QPainter painter(&image);
    // For an odd width the middle column falls in the blue half: with width 5, columns 0 and 1 are
    // red and columns 2 to 4 are blue.
    painter.fillRect(QRect(0, 0, size.width() / 2, size.height()), Qt::red);
    return image;
}

QByteArray versionFiveBmp(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    // Each BMP row is rounded up to a multiple of four bytes: a width of 5 gives 15 bytes, stored
    // in 16.
    const qsizetype stride = (qsizetype(rgb.width()) * 3 + 3) / 4 * 4;
    const qsizetype pixelBytes = stride * rgb.height();
    // 138 bytes is the 14-byte file header plus the 124-byte information header, so the pixels
    // start right after them. The zero fill leaves every field not set below, and the row padding,
    // as zero.
    QByteArray bytes(138 + pixelBytes, '\0');
    const auto put32 = [&bytes](qsizetype offset, quint32 value) { qToLittleEndian(value, bytes.data() + offset); };
    const auto put16 = [&bytes](qsizetype offset, quint16 value) { qToLittleEndian(value, bytes.data() + offset); };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(2, quint32(bytes.size()));
    put32(10, 138);
    put32(14, 124);
    put32(18, quint32(rgb.width()));
    // A positive height marks the rows as bottom-up, which is the order the loop below writes them
    // in.
    put32(22, quint32(rgb.height()));
    put16(26, 1);
    put16(28, 24);
    put32(30, 0);
    put32(34, quint32(pixelBytes));
    // BMP resolution is given in pixels per metre.
    put32(38, 11811);       // 300 dpi
    put32(42, 11812);
    put32(46, 0);
    put32(50, 0);
    put32(54, 0x00ff0000);  // colour masks, unused without bit fields
    put32(58, 0x0000ff00);
    put32(62, 0x000000ff);
    put32(70, 0x73524742);  // colour space "sRGB"
    put32(122, 4);          // rendering intent
    for (int y = 0; y < rgb.height(); ++y) {
        // Bottom-up: file row 0 is the last image row.
        const uchar* line = rgb.constScanLine(rgb.height() - 1 - y);
        char* row = bytes.data() + 138 + y * stride;
        for (int x = 0; x < rgb.width(); ++x) {
            // RGB888 holds each pixel as R, G, B, and BMP wants B, G, R, so the first and third
            // bytes are swapped.
            row[3 * x] = char(line[3 * x + 2]);
            row[3 * x + 1] = char(line[3 * x + 1]);
            row[3 * x + 2] = char(line[3 * x]);
        }
    }
    return bytes;
}

bool write(const QImage& image, const QString& path, const char* format)
{
    QImageWriter writer(path, format);
    // Only JPEG takes a quality setting here; the other formats use the writer's defaults.
    if (QByteArray(format) == "jpeg")
        writer.setQuality(90);
    return writer.write(image);
}

} // namespace TestPictures
