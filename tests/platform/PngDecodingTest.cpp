// SPDX-License-Identifier: GPL-2.0-or-later
#include <QColorSpace>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "PngBytes.h"
#include "QtPrinting.h"
#include "TestPictures.h"
#include "platform/pictures/PictureFile.h"
#include "platform/pictures/PngChunks.h"

namespace {

// A profile a Debian package ships (colord-data): a wide-gamut space whose black and white
// are those of sRGB.
const QString kAdobeRgbProfile = QStringLiteral("/usr/share/color/icc/colord/AdobeRGB1998.icc");

class PngDecodingTest : public ::testing::Test {
protected:
    PictureLoadResult load(const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(QStringLiteral("bild.png"));
        EXPECT_TRUE(TestPictures::writeBytes(path, bytes));
        return loadPicture(path);
    }

    QTemporaryDir m_dir;
};

QByteArray iccChunk()
{
    QFile profile(kAdobeRgbProfile);
    if (!profile.open(QIODevice::ReadOnly))
        return {};
    return PngBytes::chunk("iCCP",
                           QByteArray("AdobeRGB", 9) + QByteArray(1, '\0') + qCompress(profile.readAll()).mid(4));
}

struct TransparentColourCase {
    const char* name;
    int colourType;
    QList<quint16> transparent;   // the tRNS samples
    QList<QList<quint16>> pixels; // one row; black, the transparent colour, white, near it
    QRgb nearTransparent;         // what the last pixel shows without a profile
};

const TransparentColourCase kTransparentColourCases[] = {
    {"RGB",
     2,
     {0x4000, 0x8000, 0xC000},
     {{0, 0, 0, 0x4000, 0x8000, 0xC000, 0xFFFF, 0xFFFF, 0xFFFF, 0x4001, 0x8000, 0xC000}},
     qRgb(64, 128, 192)},
    {"grey", 0, {0x8000}, {{0, 0x8000, 0xFFFF, 0x80FF}}, qRgb(128, 128, 128)},
};

// The transparent colour is matched on all 16 bits, laid on white, and the other pixels keep
// their channels, with or without a colour profile to convert from.
TEST_F(PngDecodingTest, a_16_bit_png_with_a_transparent_colour_loads_at_8_bits_on_white)
{
    const QByteArray profile = iccChunk();
    ASSERT_FALSE(profile.isEmpty()) << "colord-data is not installed";
    for (const TransparentColourCase& c : kTransparentColourCases) {
        for (const bool withProfile : {false, true}) {
            if (withProfile && c.colourType == 0)
                continue; // an RGB profile does not belong on a grey picture
            SCOPED_TRACE(std::string(c.name) + (withProfile ? " with a profile" : ""));
            QByteArray transparent;
            for (const quint16 sample : c.transparent)
                transparent.append(char(sample >> 8)).append(char(sample & 0xFF));
            const QByteArray bytes = PngBytes::header(QSize(4, 1), 16, c.colourType)
                + (withProfile ? profile : QByteArray()) + PngBytes::chunk("tRNS", transparent)
                + PngBytes::sixteenBitData(c.pixels) + PngBytes::end();
            for (int attempt = 0; attempt < 2; ++attempt) {
                const PictureLoadResult result = load(bytes);
                ASSERT_TRUE(result.picture) << result.error.toStdString();
                const QImage& image = result.picture->image;
                ASSERT_EQ(image.size(), QSize(4, 1));
                EXPECT_TRUE(TestPictures::colourNear(image.pixelColor(0, 0), Qt::black, 1));
                EXPECT_TRUE(TestPictures::colourNear(image.pixelColor(1, 0), Qt::white, 1));
                EXPECT_TRUE(TestPictures::colourNear(image.pixelColor(2, 0), Qt::white, 1));
                if (withProfile)
                    EXPECT_FALSE(TestPictures::colourNear(image.pixelColor(3, 0), Qt::white, 20));
                else
                    EXPECT_TRUE(TestPictures::colourNear(image.pixelColor(3, 0), QColor(c.nearTransparent), 1));
            }
        }
    }
}

// A file of a few dozen bytes whose chunk claims a gigabyte is refused by its chunk headers,
// before Qt's reader would allocate that much while it asks for the size.
TEST_F(PngDecodingTest, a_chunk_claiming_more_than_the_file_holds_is_refused_as_incomplete)
{
    for (const char* type : {"tEXt", "zTXt", "iTXt", "pCAL", "sCAL", "sPLT", "IDAT"}) {
        SCOPED_TRACE(type);
        QByteArray claim = PngBytes::chunk(type, QByteArray("Titel\0x", 7));
        claim[0] = '\x40'; // 1 GB
        const QByteArray bytes = PngBytes::header(QSize(1, 1), 8, 2) + claim;
        const PictureLoadResult result = load(bytes);
        EXPECT_FALSE(result.picture);
        EXPECT_TRUE(result.error.contains(QStringLiteral("unvollständig"))) << result.error.toStdString();
    }
}

TEST_F(PngDecodingTest, chunk_walk_stops_at_the_end_chunk_and_refuses_a_cut_chunk)
{
    const QByteArray whole
        = PngBytes::header(QSize(1, 1), 16, 0) + PngBytes::sixteenBitData({{0x1234}}) + PngBytes::end();
    const QByteArray followed = whole + "trailing bytes";
    const std::optional<QList<PngChunk>> chunks = readPngChunks(followed);
    ASSERT_TRUE(chunks);
    ASSERT_EQ(chunks->size(), 3);
    EXPECT_EQ(chunks->at(2).type, "IEND");
    EXPECT_EQ(chunks->at(2).start + chunks->at(2).size, whole.size());
    for (const qsizetype cut : {qsizetype(7), qsizetype(20), whole.size() - 1})
        EXPECT_FALSE(readPngChunks(whole.left(cut))) << cut;
}

} // namespace
