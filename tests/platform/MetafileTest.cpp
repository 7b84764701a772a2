// SPDX-License-Identifier: GPL-2.0-or-later
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "MetafileFixture.h"
#include "QtPrinting.h"
#include "TestPictures.h"
#include "platform/pictures/PictureFile.h"

using TestPictures::colourNear;

namespace {

constexpr int kTolerance = 8;

struct MetafileCase {
    const char* name;
    MetafileFixture (*drawing)(QPoint origin);
    const char* fileName;
    std::function<bool(const MetafileFixture&, const QString&)> write;
    QPoint origin;
    bool bitmapDrawn;
    QSize chosenSize; // empty: natural size
};

std::ostream& operator<<(std::ostream& os, const MetafileCase& c)
{
    return os << c.name;
}

bool placeableWmf(const MetafileFixture& drawing, const QString& path)
{
    return writeWmf(drawing, path, true);
}

bool plainWmf(const MetafileFixture& drawing, const QString& path)
{
    return writeWmf(drawing, path, false);
}

class MetafileRenderTest : public ::testing::TestWithParam<MetafileCase> {
protected:
    QTemporaryDir m_dir;
};

// Every filled shape shows its own colour at its probe point and the background stays white
// where no shape reaches, at any output size: a renderer that leaves shapes unfilled, blends
// colours, ignores the window origin or draws arcs the wrong way round fails here.
TEST_P(MetafileRenderTest, draws_each_shape_in_its_colour)
{
    const MetafileCase& c = GetParam();
    const MetafileFixture drawing = c.drawing(c.origin);
    const QString path = m_dir.filePath(c.fileName);
    ASSERT_TRUE(c.write(drawing, path));

    const PictureLoadResult result
        = c.chosenSize.isEmpty() ? loadPicture(path) : loadPicture(path, [&c](QSize) { return c.chosenSize; });

    ASSERT_TRUE(result.picture) << result.error.toStdString();
    const QImage& image = result.picture->image;
    EXPECT_EQ(image.size(), c.chosenSize.isEmpty() ? QSize(384, 288) : c.chosenSize);
    EXPECT_NEAR(result.picture->himetric.width(), 10160, 1);
    EXPECT_NEAR(result.picture->himetric.height(), 7620, 1);
    for (const MetafileShape& shape : drawing.shapes) {
        EXPECT_TRUE(colourNear(image.pixelColor(drawing.toPixel(shape.probe, image.size())), shape.colour, kTolerance))
            << "shape " << int(shape.kind);
    }
    for (const QPoint& blank : drawing.blankProbes) {
        EXPECT_TRUE(colourNear(image.pixelColor(drawing.toPixel(blank, image.size())), Qt::white, kTolerance))
            << "blank point " << blank.x() << ", " << blank.y();
    }
    if (c.bitmapDrawn && !drawing.bitmapRect.isEmpty()) {
        const QPoint bitmap = drawing.toPixel(drawing.bitmapRect.center(), image.size());
        EXPECT_TRUE(colourNear(image.pixelColor(bitmap), drawing.bitmapColour, kTolerance));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, MetafileRenderTest,
    ::testing::Values(
        MetafileCase{"placeable_wmf", MetafileFixture::standard, "a.wmf", placeableWmf, QPoint(1000, 2000), true,
                     QSize()},
        MetafileCase{"placeable_wmf_reduced", MetafileFixture::standard, "a.wmf", placeableWmf, QPoint(1000, 2000),
                     true, QSize(200, 90)},
        MetafileCase{"plain_wmf", MetafileFixture::standard, "b.wmf", plainWmf, QPoint(-500, 300), true, QSize()},
        MetafileCase{"wmf_curves", MetafileFixture::curves, "e.wmf", placeableWmf, QPoint(200, 100), true, QSize()},
        MetafileCase{"emf", MetafileFixture::standard, "c.emf", writeEmf, QPoint(0, 0), true, QSize()},
        MetafileCase{"emf_reduced", MetafileFixture::standard, "c.emf", writeEmf, QPoint(0, 0), true, QSize(200, 90)},
        MetafileCase{"emf_with_origin", MetafileFixture::standard, "d.emf", writeEmf, QPoint(1000, 2000), true,
                     QSize()},
        MetafileCase{"emf_curves", MetafileFixture::curves, "f.emf", writeEmf, QPoint(200, 100), true, QSize()}),
    [](const ::testing::TestParamInfo<MetafileCase>& info) { return std::string(info.param.name); });

TEST(MetafileTest, wmf_line_is_drawn_with_its_pen_width)
{
    QTemporaryDir dir;
    const MetafileFixture drawing = MetafileFixture::standard();
    ASSERT_TRUE(writeWmf(drawing, dir.filePath("line.wmf")));

    const PictureLoadResult result = loadPicture(dir.filePath("line.wmf"));

    ASSERT_TRUE(result.picture) << result.error.toStdString();
    const QImage& image = result.picture->image;
    const QPoint onLine = drawing.toPixel(drawing.windowOrigin + QPoint(2650, 2050), image.size());
    int darkest = 255;
    for (int dy = -1; dy <= 1; ++dy)
        darkest = std::min(darkest, qGray(image.pixel(onLine + QPoint(0, dy))));
    EXPECT_LT(darkest, 64);
}

// The box of the pixels close to the label's colour.
QRect labelPixels(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (colourNear(image.pixelColor(x, y), kLabelColour, 60))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// An office program writes its labels as ExtTextOut with an advance for each character, in
// the Windows code page. At 96 dpi the label "Größe 10×15" starts at (48, 144) on its baseline,
// each character 20 pixels on from the one before, its capitals about 22 pixels high.
TEST(MetafileTest, wmf_text_is_drawn_in_its_font_colour_and_place)
{
    QTemporaryDir dir;
    const struct {
        int escapement;
        std::function<bool(const QRect&)> placed;
    } cases[] = {
        {0,
         [](const QRect& box) {
             return std::abs(box.left() - 48) <= 4 && box.right() > 240 && box.right() < 275 && box.bottom() <= 150
                 && box.top() > 110 && box.top() < 130;
         }},
        // Turned a quarter counter-clockwise: upwards from the same point.
        {900,
         [](const QRect& box) {
             return box.right() <= 52 && box.left() >= 15 && box.bottom() <= 150 && box.top() < 10;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.escapement);
        const QString path = dir.filePath(QStringLiteral("etikett-%1.wmf").arg(c.escapement));
        ASSERT_TRUE(writeLabelWmf(path, c.escapement));

        const PictureLoadResult result = loadPicture(path);

        ASSERT_TRUE(result.picture) << result.error.toStdString();
        ASSERT_EQ(result.picture->image.size(), QSize(384, 288));
        const QRect box = labelPixels(result.picture->image);
        ASSERT_FALSE(box.isEmpty()) << "no text";
        EXPECT_TRUE(c.placed(box)) << box.x() << ", " << box.y() << ", " << box.width() << " x " << box.height();
    }
}

// Without bounds on the player's work, the first file takes minutes (each exclusion makes
// the clip more complex), the second grows with the file and the third (6 MB) takes half a
// minute when the pen's width is not counted; all must simply load. WmfPlayerTest checks
// the bounds themselves.
TEST(MetafileTest, files_of_many_costly_records_load)
{
    QTemporaryDir dir;
    const std::pair<RepeatedWmfRecord, int> files[] = {
        {RepeatedWmfRecord::ExcludeClipRect, 60000},
        {RepeatedWmfRecord::WholeRectangle, 60000},
        {RepeatedWmfRecord::WidePenPolyline, 200},
    };
    for (const auto& [record, count] : files) {
        const QString path = dir.filePath(QStringLiteral("repeating-%1.wmf").arg(int(record)));
        ASSERT_TRUE(writeRepeatingWmf(record, count, path));

        const PictureLoadResult result = loadPicture(path, [](QSize) { return QSize(1200, 900); });

        EXPECT_TRUE(result.picture) << result.error.toStdString();
    }
}

// Damaged records inside an otherwise sound file: the loader either draws something or
// reports an error, and never reads outside the file or hangs. Deterministic mutations.
TEST(MetafileTest, survives_randomly_damaged_files)
{
    QTemporaryDir dir;
    const MetafileFixture drawing = MetafileFixture::standard();
    ASSERT_TRUE(writeWmf(drawing, dir.filePath("base.wmf")));
    ASSERT_TRUE(writeEmf(drawing, dir.filePath("base.emf")));
    std::mt19937 random(20240611);
    int loaded = 0;
    int refused = 0;
    for (const char* name : {"base.wmf", "base.emf"}) {
        const QByteArray original = TestPictures::readBytes(dir.filePath(name));
        for (int round = 0; round < 300; ++round) {
            QByteArray damaged = original;
            const int changes = 1 + int(random() % 6);
            for (int i = 0; i < changes; ++i)
                damaged[qsizetype(random() % damaged.size())] = char(random() % 4 == 0 ? 0xFF : random());
            const QString path = dir.filePath(QStringLiteral("damaged-%1").arg(name));
            ASSERT_TRUE(TestPictures::writeBytes(path, damaged));

            const PictureLoadResult result
                = loadPicture(path, [](QSize natural) { return natural.boundedTo(QSize(400, 400)); });

            ASSERT_NE(bool(result.picture), !result.error.isEmpty());
            ++(result.picture ? loaded : refused);
        }
    }
    EXPECT_GT(loaded, 0);
    EXPECT_GT(refused, 0);
}

} // namespace
