// SPDX-License-Identifier: GPL-2.0-or-later
#include "TestPictures.h"

#include <QBuffer>
#include <QColorSpace>
#include <QFile>
#include <QHash>
#include <QImageWriter>
#include <QPainter>
#include <QRandomGenerator>
#include <QtEndian>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <libheif/heif.h>

#include "platform/pictures/LittleEndian.h"

namespace TestPictures {

QImage noise(QSize size, quint32 seed)
{
    // Format_RGB32 keeps each pixel as one 0xffRRGGBB word, so a scan line can be written as
    // quint32 values; the top byte is forced to 0xff to keep every pixel opaque.
    QImage image(size, QImage::Format_RGB32);
    // The same seed gives the same number sequence, and so the same picture, on every run.
    QRandomGenerator random(seed);
    for (int y = 0; y < image.height(); ++y) {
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
    // Integer halving gives the extra column of an odd width to blue: width 5 has red columns 0
    // and 1, and blue columns 2 to 4.
    painter.fillRect(QRect(0, 0, size.width() / 2, size.height()), Qt::red);
    return image;
}

QImage stripes(QSize size, int whiteEvery, bool checkered)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        // whiteEvery must be positive, as it is a divisor. With whiteEvery 3, row 0 is white at x
        // 0, 3, 6; checkered row 1 is white at x 2, 5, since (2 + 1) % 3 is 0.
        const int shift = checkered ? y : 0;
        for (int x = 0; x < size.width(); ++x)
            line[x] = (x + shift) % whiteEvery == 0 ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
    }
    return image;
}

GreyRange greyRange(const QImage& image, const QRect& area)
{
    GreyRange range;
    // Both edges of area are inclusive and area must lie inside image; an empty area leaves
    // darkest 255 above lightest 0.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const int grey = qGray(image.pixel(x, y));
            range.darkest = std::min(range.darkest, grey);
            range.lightest = std::max(range.lightest, grey);
        }
    return range;
}

QByteArray versionFiveBmp(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    // Each BMP row is padded to a multiple of four bytes: width 5 gives 15 bytes, rounded up to
    // 16.
    const qsizetype stride = (qsizetype(rgb.width()) * 3 + 3) / 4 * 4;
    const qsizetype pixelBytes = stride * rgb.height();
    // 138 is the 14-byte file header plus the 124-byte information header; padding and every field
    // not set below stay zero from this fill.
    QByteArray bytes(138 + pixelBytes, '\0');
    const auto put32 = [&bytes](qsizetype offset, quint32 value) { qToLittleEndian(value, bytes.data() + offset); };
    const auto put16 = [&bytes](qsizetype offset, quint16 value) { qToLittleEndian(value, bytes.data() + offset); };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(2, quint32(bytes.size()));
    put32(10, 138);
    put32(14, 124);
    put32(18, quint32(rgb.width()));
    // A positive height marks rows stored bottom-up, the order the loop below writes them in.
    put32(22, quint32(rgb.height()));
    put16(26, 1);
    put16(28, 24);
    put32(30, 0);
    put32(34, quint32(pixelBytes));
    // Resolutions are given in pixels per metre: 300 / 0.0254 is about 11811.
    put32(38, 11811); // 300 dpi
    put32(42, 11812);
    put32(46, 0);
    put32(50, 0);
    put32(54, 0x00ff0000); // colour masks, unused without bit fields
    put32(58, 0x0000ff00);
    put32(62, 0x000000ff);
    put32(70, 0x73524742); // colour space "sRGB"
    put32(122, 4);         // rendering intent
    for (int y = 0; y < rgb.height(); ++y) {
        // File row 0 is the image's last row.
        const uchar* line = rgb.constScanLine(rgb.height() - 1 - y);
        char* row = bytes.data() + 138 + y * stride;
        for (int x = 0; x < rgb.width(); ++x) {
            // RGB888 holds red, green, blue; BMP wants blue, green, red, so the outer bytes swap.
            row[3 * x] = char(line[3 * x + 2]);
            row[3 * x + 1] = char(line[3 * x + 1]);
            row[3 * x + 2] = char(line[3 * x]);
        }
    }
    return bytes;
}

QImage quadrants(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    // For odd sizes the right and bottom quadrants take the extra pixel: width 5 gives the left
    // quadrants 2 columns and the right ones 3.
    const int halfWidth = size.width() / 2;
    const int halfHeight = size.height() / 2;
    QPainter painter(&image);
    painter.fillRect(0, 0, halfWidth, halfHeight, kTopLeft);
    painter.fillRect(halfWidth, 0, size.width() - halfWidth, halfHeight, kTopRight);
    painter.fillRect(0, halfHeight, halfWidth, size.height() - halfHeight, kBottomLeft);
    painter.fillRect(halfWidth, halfHeight, size.width() - halfWidth, size.height() - halfHeight, kBottomRight);
    return image;
}

namespace {

using LittleEndian::appendU16;

// Qt reads GIF but cannot write it. This writer keeps the LZW codes at nine bits by sending a
// clear code before the code table would grow: every pixel is one literal code. Pictures of
// at most 255 colours; fully transparent pixels get a transparent index of their own.
QByteArray encodeGif(const QImage& source)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    // Index 0 is reserved for transparency, so opaque colours get indices 1 to 255, and at most
    // 255 of them fit.
    QList<QRgb> palette{qRgba(0, 0, 0, 0)}; // index 0: transparent
    QHash<QRgb, int> indexOf;
    QByteArray indices;
    bool transparent = false;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Any pixel with alpha 0 maps to index 0, whatever its RGB; other pixels are keyed by
            // their full ARGB value, though only their RGB reaches the colour table.
            if (qAlpha(pixel) == 0) {
                transparent = true;
                indices.append('\0');
                continue;
            }
            auto found = indexOf.find(pixel);
            if (found == indexOf.end()) {
                // A 256th colour makes the result empty, which write then reports as failure.
                if (palette.size() == 256)
                    return {};
                found = indexOf.insert(pixel, int(palette.size()));
                palette.append(pixel);
            }
            indices.append(char(*found));
        }
    }

    QByteArray gif("GIF89a");
    appendU16(gif, image.width());
    appendU16(gif, image.height());
    gif.append(char(0xF7)); // global colour table of 256 entries
    gif.append('\0');
    gif.append('\0');
    for (int i = 0; i < 256; ++i) {
        // Unused entries are written black, so the table always has 256 entries.
        const QRgb colour = i < palette.size() ? palette[i] : 0;
        gif.append(char(qRed(colour)));
        gif.append(char(qGreen(colour)));
        gif.append(char(qBlue(colour)));
    }
    if (transparent)
        gif.append("\x21\xF9\x04\x01\x00\x00\x00\x00", 8); // transparent index 0
    // Image descriptor: position 0,0 and the full size, then flags 0 for no local table and no
    // interlacing.
    gif.append(char(0x2C));
    appendU16(gif, 0);
    appendU16(gif, 0);
    appendU16(gif, image.width());
    appendU16(gif, image.height());
    gif.append('\0');
    gif.append(char(8)); // minimum code size

    // With minimum code size 8, codes 0 to 255 are the palette indices and the next two are clear
    // and end; the first code added to a decoder's table is 258.
    constexpr int kClear = 256;
    constexpr int kEnd = 257;
    QByteArray packed;
    quint32 bits = 0;
    int bitCount = 0;
    // Codes are packed least significant bit first: clear (256) as the first code sends byte 0x00
    // and leaves one bit pending. Fewer than 8 bits remain after each call, so 9 + 7 bits always
    // fit in bits.
    auto emit = [&](int code) {
        bits |= quint32(code) << bitCount;
        bitCount += 9;
        while (bitCount >= 8) {
            packed.append(char(bits & 0xFF));
            bits >>= 8;
            bitCount -= 8;
        }
    };
    for (qsizetype i = 0; i < indices.size(); ++i) {
        // 250 codes after a clear add at most 249 table entries, up to code 506, short of 512,
        // where a decoder would widen codes to ten bits. Because i starts at 0, the stream also
        // begins with a clear.
        if (i % 250 == 0)
            emit(kClear);
        emit(uchar(indices[i]));
    }
    emit(kEnd);
    // The last partial byte is padded with zero bits.
    if (bitCount > 0)
        packed.append(char(bits & 0xFF));
    // The data goes out in sub-blocks of at most 255 bytes, each led by its length; a zero-length
    // block then ends the data, and 0x3B ends the file.
    for (qsizetype at = 0; at < packed.size(); at += 255) {
        const QByteArray block = packed.mid(at, 255);
        gif.append(char(block.size()));
        gif.append(block);
    }
    gif.append('\0');
    gif.append(char(0x3B));
    return gif;
}

} // namespace

bool write(const QImage& image, const QString& path, const char* format)
{
    // These two formats are produced by encode rather than QImageWriter; empty bytes count as
    // failure.
    if (qstrcmp(format, "gif") == 0 || qstrcmp(format, "heif") == 0) {
        const QByteArray bytes = encode(image, format);
        return !bytes.isEmpty() && writeBytes(path, bytes);
    }
    QImageWriter writer(path, format);
    if (qstrcmp(format, "jpeg") == 0)
        writer.setQuality(90);
    return writer.write(image);
}

// A HEIC file of the image, coded by libheif's HEVC encoder at high quality; empty on failure.
QByteArray encodeHeif(const QImage& source)
{
    // RGB888 has 3 bytes per pixel, the layout of the interleaved 8-bit RGB plane below.
    const QImage image = source.convertToFormat(QImage::Format_RGB888);
    // The unique_ptr deleters free the context, encoder and picture on each early return.
    std::unique_ptr<heif_context, void (*)(heif_context*)> context(heif_context_alloc(), heif_context_free);
    heif_encoder* encoderPointer = nullptr;
    if (heif_context_get_encoder_for_format(context.get(), heif_compression_HEVC, &encoderPointer).code
        != heif_error_Ok)
        return {};
    std::unique_ptr<heif_encoder, void (*)(heif_encoder*)> encoder(encoderPointer, heif_encoder_release);
    heif_encoder_set_lossy_quality(encoder.get(), 95);

    heif_image* picturePointer = nullptr;
    if (heif_image_create(image.width(), image.height(), heif_colorspace_RGB, heif_chroma_interleaved_RGB,
                          &picturePointer)
            .code
        != heif_error_Ok)
        return {};
    std::unique_ptr<heif_image, void (*)(const heif_image*)> picture(picturePointer, heif_image_release);
    heif_image_add_plane(picture.get(), heif_channel_interleaved, image.width(), image.height(), 8);
    int stride = 0;
    // libheif chooses the plane's stride, which may exceed width × 3, so rows are copied one at a
    // time with width × 3 bytes each.
    uint8_t* plane = heif_image_get_plane(picture.get(), heif_channel_interleaved, &stride);
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(plane + qsizetype(y) * stride, image.constScanLine(y), std::size_t(image.width()) * 3);
    // A colour profile is attached as raw ICC data only when the image has one.
    if (!image.colorSpace().iccProfile().isEmpty()) {
        const QByteArray profile = image.colorSpace().iccProfile();
        heif_image_set_raw_color_profile(picture.get(), "prof", profile.constData(), std::size_t(profile.size()));
    }
    if (heif_context_encode_image(context.get(), picture.get(), encoder.get(), nullptr, nullptr).code != heif_error_Ok)
        return {};

    QByteArray bytes;
    // Writer version 1; its callback appends each chunk that libheif hands over to the QByteArray
    // passed as the last argument of heif_context_write, here &bytes.
    heif_writer writer{1, [](heif_context*, const void* data, size_t size, void* out) {
                           static_cast<QByteArray*>(out)->append(static_cast<const char*>(data), qsizetype(size));
                           return heif_error{heif_error_Ok, heif_suberror_Unspecified, ""};
                       }};
    if (heif_context_write(context.get(), &writer, &bytes).code != heif_error_Ok)
        return {};
    return bytes;
}

QByteArray encode(const QImage& image, const char* format)
{
    if (qstrcmp(format, "gif") == 0)
        return encodeGif(image);
    if (qstrcmp(format, "heif") == 0)
        return encodeHeif(image);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Any other format is written by QImageWriter through the buffer into bytes, which are
    // returned.
    QImageWriter writer(&buffer, format);
    writer.write(image);
    return bytes;
}

QByteArray jpegWithOrientation(const QImage& image, quint16 orientation)
{
    // TIFF structure, little-endian: header, one IFD with the Orientation tag (0x0112, SHORT).
    QByteArray tiff("II\x2A\x00\x08\x00\x00\x00", 8);
    tiff.append("\x01\x00", 2);                         // one entry
    tiff.append("\x12\x01\x03\x00\x01\x00\x00\x00", 8); // tag, type, count
    char value[4] = {};
    // A SHORT value fills the first two bytes of the four-byte value field; the other two stay
    // zero.
    qToLittleEndian<quint16>(orientation, value);
    tiff.append(value, 4);
    tiff.append("\x00\x00\x00\x00", 4); // no next IFD

    QByteArray segment("\xFF\xE1", 2);
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    char length[2];
    // The segment length is big-endian and counts its own two bytes but not the marker: 6 bytes of
    // the Exif identifier plus the 26-byte TIFF block give 34.
    qToBigEndian<quint16>(quint16(payload.size() + 2), length);
    segment.append(length, 2);
    segment.append(payload);

    QByteArray jpeg = encode(image, "jpeg");
    jpeg.insert(2, segment); // right after the start-of-image marker
    return jpeg;
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // True only when the whole array was written.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    // An unreadable file gives an empty array, just as an empty file does.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

::testing::AssertionResult colourNear(const QColor& actual, const QColor& expected, int tolerance)
{
    // Only red, green and blue are compared; alpha plays no part.
    if (std::abs(actual.red() - expected.red()) <= tolerance && std::abs(actual.green() - expected.green()) <= tolerance
        && std::abs(actual.blue() - expected.blue()) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "colour " << actual.name().toStdString() << " is not within " << tolerance
                                         << " of " << expected.name().toStdString();
}

QuadrantColours sampleQuadrants(const QImage& image)
{
    // Samples are taken at the quarter points: a 100 × 80 image is read at (25, 20), (75, 20),
    // (25, 60) and (75, 60).
    const int w = image.width();
    const int h = image.height();
    return {image.pixelColor(w / 4, h / 4), image.pixelColor(3 * w / 4, h / 4), image.pixelColor(w / 4, 3 * h / 4),
            image.pixelColor(3 * w / 4, 3 * h / 4)};
}

} // namespace TestPictures
