#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "HostileBitmaps.h"
#include "PictureFile.h"
#include "QtPrinting.h"
#include "TestPictures.h"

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
