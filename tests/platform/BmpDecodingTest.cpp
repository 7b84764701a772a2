// SPDX-License-Identifier: GPL-2.0-or-later
#include <QColorSpace>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

#include "BmpBytes.h"
#include "QtPrinting.h"
#include "TestPictures.h"
#include "platform/pictures/Dib.h"
#include "platform/pictures/PictureFile.h"

namespace {

class BmpDecodingTest : public ::testing::Test {
protected:
    // The picture loaded from a file holding `bytes`; a null image when it did not load.
    QImage load(const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(QStringLiteral("bild.bmp"));
        EXPECT_TRUE(TestPictures::writeBytes(path, bytes));
        const PictureLoadResult result = loadPicture(path);
        EXPECT_TRUE(result.picture) << result.error.toStdString();
        return result.picture ? result.picture->image : QImage();
    }

    QTemporaryDir m_dir;
};

// One pixel value of a bit-field bitmap and the colour it must load as, laid on white.
struct Sample {
    quint32 raw;
    QRgb loaded;
};

struct BitFieldCase {
    const char* name;
    int bitCount;
    quint32 compression;
    quint32 headerSize;
    std::array<quint32, 4> masks;
    quint32 black; // the raw value of the top row
    QList<Sample> samples;
};

// Every channel reaches 255 at its mask's largest value, whatever the mask's width.
const BitFieldCase kBitFieldCases[] = {
    {"16-bit 5-5-5 without masks",
     16,
     0,
     40,
     {},
     0,
     {{0x7FFF, qRgb(255, 255, 255)}, {0x7C00, qRgb(255, 0, 0)}, {0x0210, qRgb(0, 132, 132)}, {0x0001, qRgb(0, 0, 8)}}},
    {"16-bit 5-6-5",
     16,
     3,
     40,
     {0xF800, 0x07E0, 0x001F, 0},
     0,
     {{0xFFFF, qRgb(255, 255, 255)}, {0x07E0, qRgb(0, 255, 0)}, {0x0400, qRgb(0, 130, 0)}}},
    {"16-bit 2-3-1",
     16,
     3,
     40,
     {0x30, 0x0E, 0x01, 0},
     0,
     {{0x3F, qRgb(255, 255, 255)}, {0x10, qRgb(85, 0, 0)}, {0x06, qRgb(0, 109, 0)}}},
    {"16-bit 4-4-4-4 with alpha",
     16,
     3,
     108,
     {0x0F00, 0x00F0, 0x000F, 0xF000},
     0xF000,
     {{0xFF00, qRgb(255, 0, 0)}, {0x0F00, qRgb(255, 255, 255)}, {0x8F00, qRgb(255, 119, 119)}}},
    {"32-bit 10-10-10-2",
     32,
     3,
     124,
     {0x3FF00000, 0x000FFC00, 0x000003FF, 0xC0000000},
     0xC0000000,
     {{0xFFFFFFFF, qRgb(255, 255, 255)},
      {0xFFF00000, qRgb(255, 0, 0)},
      {0xE0000000, qRgb(128, 0, 0)},
      {0x3FF00000, qRgb(255, 255, 255)}}},
    {"32-bit 7-6-9",
     32,
     3,
     40,
     {0x0000007F, 0x00001F80, 0x003FE000, 0},
     0,
     {{0x003FFFFF, qRgb(255, 255, 255)}, {0x0000007F, qRgb(255, 0, 0)}, {0x00200000, qRgb(0, 0, 128)}}},
    {"32-bit 8-8-8-8 after a short header",
     32,
     6,
     40,
     {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000},
     0xFF000000,
     {{0xFF102030, qRgb(16, 32, 48)}, {0x00102030, qRgb(255, 255, 255)}}},
    {"32-bit alpha all 0 is opaque",
     32,
     3,
     108,
     {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000},
     0,
     {{0x00102030, qRgb(16, 32, 48)}, {0x00FFFFFF, qRgb(255, 255, 255)}}},
};

// The samples fill the bottom row (stored first); the top row is black, so a picture read
// upside down shows.
TEST_F(BmpDecodingTest, bit_field_channels_are_scaled_to_the_full_range_by_their_mask_width)
{
    for (const BitFieldCase& c : kBitFieldCases) {
        SCOPED_TRACE(c.name);
        QList<quint32> bottom;
        for (const Sample& sample : c.samples)
            bottom.append(sample.raw);
        const QList<quint32> top(bottom.size(), c.black);
        BmpBytes::Layout layout;
        layout.size = QSize(int(bottom.size()), 2);
        layout.bitCount = c.bitCount;
        layout.compression = c.compression;
        layout.headerSize = c.headerSize;
        layout.masks = c.masks;
        const QByteArray bytes = BmpBytes::file(layout, BmpBytes::packedRows({bottom, top}, c.bitCount));

        const QImage loaded = load(bytes);
        ASSERT_EQ(loaded.size(), layout.size);
        // Metafiles carry the same bitmap without the file header.
        const QImage fromMetafile = dibToImage(QByteArrayView(bytes).sliced(14));
        ASSERT_EQ(fromMetafile.size(), layout.size);
        for (int x = 0; x < loaded.width(); ++x) {
            SCOPED_TRACE(x);
            EXPECT_EQ(loaded.pixel(x, 1), c.samples[x].loaded);
            EXPECT_EQ(loaded.pixel(x, 0), qRgb(0, 0, 0));
            if (qAlpha(fromMetafile.pixel(x, 1)) == 255) {
                EXPECT_EQ(fromMetafile.pixel(x, 1), c.samples[x].loaded);
            }
        }
    }
}

TEST_F(BmpDecodingTest, bit_field_bitmap_stored_top_down_loads_upright)
{
    BmpBytes::Layout layout;
    layout.size = QSize(1, 2);
    layout.bitCount = 16;
    layout.topDown = true;
    const QImage loaded = load(BmpBytes::file(layout, BmpBytes::packedRows({{0x7C00}, {0x001F}}, 16)));
    ASSERT_EQ(loaded.size(), layout.size);
    EXPECT_EQ(loaded.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(loaded.pixel(0, 1), qRgb(0, 0, 255));
}

TEST_F(BmpDecodingTest, bit_field_bitmap_missing_rows_is_refused)
{
    BmpBytes::Layout layout;
    layout.size = QSize(4, 4);
    layout.bitCount = 16;
    const QByteArray bytes = BmpBytes::file(layout, BmpBytes::packedRows({{1, 2, 3, 4}}, 16));
    const QString path = m_dir.filePath(QStringLiteral("kurz.bmp"));
    ASSERT_TRUE(TestPictures::writeBytes(path, bytes));
    const PictureLoadResult result = loadPicture(path);
    EXPECT_FALSE(result.picture);
    EXPECT_FALSE(result.error.isEmpty());
}

// Leaves freed memory full of a pattern, so a decoder that leaves pixels unwritten shows
// that pattern instead of the index it should have set.
void dirtyFreedMemory()
{
    for (qsizetype size = 16; size <= 64 * 1024; size *= 2) {
        std::vector<QByteArray> blocks;
        for (int i = 0; i < 8; ++i)
            blocks.emplace_back(size, '\xA5');
    }
}

const QRgb kIndexZero = qRgb(0, 200, 0);
const QRgb kIndexOne = qRgb(200, 0, 0);
const QRgb kIndexTwo = qRgb(0, 0, 200);

struct RunLengthCase {
    const char* name;
    int bitCount;
    quint32 compression;
    QByteArray data;
};

// A 6 x 3 picture (rows counted from the bottom): two pixels of index 1, a delta of 2 right
// and 1 up, one pixel of index 2, end of line, an absolute run of 1 2 1 at the start of the
// top row, end of bitmap. Every other pixel is one the file does not set.
const RunLengthCase kRunLengthCases[] = {
    {"RLE8", 8, 1,
     QByteArray::fromHex("0201"
                         "00020201"
                         "0102"
                         "0000"
                         "0003010201"
                         "00"
                         "0001")},
    {"RLE4", 4, 2,
     QByteArray::fromHex("0211"
                         "00020201"
                         "0122"
                         "0000"
                         "00031210"
                         "0001")},
};

TEST_F(BmpDecodingTest, pixels_a_run_length_bitmap_skips_are_palette_index_0)
{
    const QRgb expected[3][6] = {
        {kIndexOne, kIndexTwo, kIndexOne, kIndexZero, kIndexZero, kIndexZero},
        {kIndexZero, kIndexZero, kIndexZero, kIndexZero, kIndexTwo, kIndexZero},
        {kIndexOne, kIndexOne, kIndexZero, kIndexZero, kIndexZero, kIndexZero},
    };
    for (const RunLengthCase& c : kRunLengthCases) {
        SCOPED_TRACE(c.name);
        BmpBytes::Layout layout;
        layout.size = QSize(6, 3);
        layout.bitCount = c.bitCount;
        layout.compression = c.compression;
        layout.palette = {kIndexZero, kIndexOne, kIndexTwo};
        const QByteArray bytes = BmpBytes::file(layout, c.data);
        for (int attempt = 0; attempt < 3; ++attempt) {
            dirtyFreedMemory();
            for (const QImage& image : {load(bytes), dibToImage(QByteArrayView(bytes).sliced(14))}) {
                ASSERT_EQ(image.size(), layout.size);
                for (int y = 0; y < 3; ++y)
                    for (int x = 0; x < 6; ++x)
                        EXPECT_EQ(image.pixel(x, y), expected[y][x]) << x << ", " << y;
            }
        }
    }
}

// Indexes beyond a colour table that the file cuts short show black, every time.
TEST_F(BmpDecodingTest, indexes_beyond_a_short_colour_table_are_black)
{
    for (const int bitCount : {1, 4, 8}) {
        SCOPED_TRACE(bitCount);
        BmpBytes::Layout layout;
        layout.size = QSize(2, 1);
        layout.bitCount = bitCount;
        layout.palette = {kIndexZero};
        const QByteArray row = bitCount == 1 ? QByteArray::fromHex("40000000")
            : bitCount == 4                  ? QByteArray::fromHex("0f000000")
                                             : QByteArray::fromHex("00c80000");
        const QByteArray bytes = BmpBytes::file(layout, row);
        for (int attempt = 0; attempt < 3; ++attempt) {
            dirtyFreedMemory();
            const QImage image = load(bytes);
            ASSERT_EQ(image.size(), layout.size);
            EXPECT_EQ(image.pixel(0, 0), kIndexZero);
            EXPECT_EQ(image.pixel(1, 0), qRgb(0, 0, 0));
        }
    }
}

// A BMP with the version-5 header that embeds a wide-gamut profile loads in sRGB, as the same
// picture does from a PNG with that profile (which is checked against another colour engine).
TEST_F(BmpDecodingTest, a_bmp_with_an_embedded_profile_loads_in_srgb_like_a_png_with_it)
{
    QFile profileFile(QStringLiteral("/usr/share/color/icc/colord/AdobeRGB1998.icc"));
    ASSERT_TRUE(profileFile.open(QIODevice::ReadOnly)) << "colord-data is not installed";
    const QByteArray profile = profileFile.readAll();
    const QList<QRgb> colours = {qRgb(200, 30, 30), qRgb(30, 200, 30), qRgb(30, 30, 200), qRgb(250, 200, 50)};

    QImage tagged(int(colours.size()), 1, QImage::Format_RGB32);
    QByteArray row;
    for (int x = 0; x < tagged.width(); ++x) {
        tagged.setPixel(x, 0, colours[x]);
        row.append(char(qBlue(colours[x]))).append(char(qGreen(colours[x]))).append(char(qRed(colours[x])));
    }
    tagged.setColorSpace(QColorSpace::fromIccProfile(profile));
    const QString png = m_dir.filePath(QStringLiteral("bild.png"));
    ASSERT_TRUE(TestPictures::write(tagged, png, "png"));
    const PictureLoadResult fromPng = loadPicture(png);
    ASSERT_TRUE(fromPng.picture) << fromPng.error.toStdString();

    BmpBytes::Layout layout;
    layout.size = tagged.size();
    layout.headerSize = 124;
    layout.profile = profile;
    const QImage fromBmp = load(BmpBytes::file(layout, row));
    ASSERT_EQ(fromBmp.size(), tagged.size());
    for (int x = 0; x < tagged.width(); ++x) {
        SCOPED_TRACE(x);
        EXPECT_TRUE(TestPictures::colourNear(fromBmp.pixelColor(x, 0), fromPng.picture->image.pixelColor(x, 0), 1));
        EXPECT_FALSE(TestPictures::colourNear(fromBmp.pixelColor(x, 0), QColor(colours[x]), 5)) << "not converted";
    }
}

} // namespace
