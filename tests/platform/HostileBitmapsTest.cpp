// SPDX-License-Identifier: GPL-2.0-or-later
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "HostileBitmaps.h"
#include "QtPrinting.h"
#include "TestPictures.h"
#include "platform/pictures/JpegDecoderMemory.h"
#include "platform/pictures/PictureFile.h"

using namespace TestPictures;

namespace {

QSize reduceTo1200(QSize natural)
{
    return natural.width() > 1200 || natural.height() > 1200 ? natural.scaled(1200, 1200, Qt::KeepAspectRatio)
                                                             : natural;
}

class HostileBitmapsTest : public ::testing::Test {
protected:
    QString file(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(name);
        EXPECT_FALSE(bytes.isEmpty()) << name.toStdString();
        EXPECT_TRUE(writeBytes(path, bytes));
        return path;
    }

    void SetUp() override { ASSERT_EQ(QImageReader::allocationLimit(), 128); }

    QTemporaryDir m_dir;
};

// A progressive JPEG keeps all its coefficients while it is decoded, whatever size it is asked
// for: 8000 x 6000 in colour needs 144 MB of them, beyond the 128 MB the decoders keep to.
TEST_F(HostileBitmapsTest, a_progressive_jpeg_whose_coefficients_pass_the_limit_is_refused_before_decoding)
{
    const QString bomb = file("bombe.jpg", HostileBitmaps::jpegClaiming(QSize(8000, 6000), true));

    for (const PictureLoadResult& result : {loadPicture(bomb, reduceTo1200), loadPicture(bomb)}) {
        EXPECT_FALSE(result.picture);
        EXPECT_TRUE(result.error.contains("progressives JPEG zu groß")) << result.error.toStdString();
        EXPECT_TRUE(result.error.contains("8000 × 6000")) << result.error.toStdString();
    }
}

// The decoder skips stray bytes between segments and reads on over a segment too short to be
// one; the frame behind them is checked, or the file refused, before the decoder allocates.
TEST_F(HostileBitmapsTest, a_progressive_jpeg_whose_frame_hides_behind_odd_bytes_is_refused)
{
    const QByteArray bomb = HostileBitmaps::jpegClaiming(QSize(8000, 6000), true);
    ASSERT_EQ(bomb.left(6), QByteArray("\xFF\xD8\xFF\xE0\x00\x10", 6));
    const struct {
        const char* name;
        QByteArray bytes;
        const char* error;
    } cases[] = {
        {"zwischenraum.jpg", HostileBitmaps::jpegWithStrayBytes(bomb), "progressives JPEG zu groß"},
        {"leeres-segment.jpg", HostileBitmaps::jpegBehindEmptySegment(bomb), "Die Bilddaten sind beschädigt."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = file(c.name, c.bytes);
        ASSERT_EQ(QImageReader(path).size(), QSize(8000, 6000));
        const PictureLoadResult result = loadPicture(path, reduceTo1200);
        EXPECT_FALSE(result.picture);
        EXPECT_TRUE(result.error.contains(c.error)) << result.error.toStdString();
    }
}

// Whatever a header makes of the frame check, the decoder itself keeps to Qt's limit: a
// progressive 4000 x 4000 picture needs 48 MB of coefficients, within 128 MB but beyond a
// limit of 1 MB and the room for rows the decoder gets on top.
TEST_F(HostileBitmapsTest, the_jpeg_decoder_keeps_to_the_allocation_limit_itself)
{
    const QString path = file("gross.jpg", HostileBitmaps::jpegClaiming(QSize(4000, 4000), true));
    const auto decodes = [&path] {
        QImageReader reader(path);
        reader.setScaledSize(QSize(500, 500));
        return !reader.read().isNull();
    };
    QImageReader::setAllocationLimit(1);
    JpegDecoderMemory::keepWithinAllocationLimit();
    const bool decodesWithinOneMegabyte = decodes();
    QImageReader::setAllocationLimit(128);
    JpegDecoderMemory::keepWithinAllocationLimit();
    EXPECT_FALSE(decodesWithinOneMegabyte);
    EXPECT_TRUE(decodes());
}

TEST_F(HostileBitmapsTest, progressive_jpegs_within_the_limit_and_baseline_claims_of_the_same_size_load)
{
    const QString baseline = file("gross.jpg", HostileBitmaps::jpegClaiming(QSize(8000, 6000), false));
    const PictureLoadResult large = loadPicture(baseline, reduceTo1200);
    ASSERT_TRUE(large.picture) << large.error.toStdString();
    EXPECT_EQ(large.picture->image.size(), QSize(1200, 900));

    const QString progressive = m_dir.filePath("klein.jpg");
    QImageWriter writer(progressive, "jpeg");
    writer.setProgressiveScanWrite(true);
    ASSERT_TRUE(writer.write(quadrants(QSize(96, 48))));
    const PictureLoadResult small = loadPicture(progressive);
    ASSERT_TRUE(small.picture) << small.error.toStdString();
    EXPECT_EQ(small.picture->image.size(), QSize(96, 48));
    EXPECT_TRUE(colourNear(sampleQuadrants(small.picture->image).bottomRight, kBottomRight, 40));
}

// Only a file that holds all its rows may be decoded whole beyond the limit: a GIF or a
// run-length BMP of a few bytes claiming 6000 x 6000 (144 MB) would be filled in by the
// decoder. Claims within the limit still load.
TEST_F(HostileBitmapsTest, small_gif_and_run_length_bmp_claiming_more_than_the_limit_are_refused_even_reduced)
{
    const struct {
        const char* name;
        QByteArray bytes;
        bool loads;
    } cases[] = {
        {"bombe.gif", HostileBitmaps::gifClaiming(QSize(6000, 6000)), false},
        {"bombe.bmp", HostileBitmaps::rle8BmpClaiming(QSize(6000, 6000)), false},
        {"klein.gif", HostileBitmaps::gifClaiming(QSize(2000, 1500)), true},
        {"klein.bmp", HostileBitmaps::rle8BmpClaiming(QSize(2000, 1500)), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PictureLoadResult result = loadPicture(file(c.name, c.bytes), reduceTo1200);
        EXPECT_EQ(QImageReader::allocationLimit(), 128);
        if (!c.loads) {
            EXPECT_FALSE(result.picture);
            EXPECT_TRUE(result.error.contains("zu groß (6000 × 6000")) << result.error.toStdString();
            continue;
        }
        ASSERT_TRUE(result.picture) << result.error.toStdString();
        EXPECT_EQ(result.picture->image.size(), QSize(1200, 900));
    }
}

} // namespace
