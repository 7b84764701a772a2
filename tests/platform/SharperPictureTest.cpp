// SPDX-License-Identifier: GPL-2.0-or-later
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTransform>

#include <gtest/gtest.h>

#include "MetafileFixture.h"
#include "QtPrinting.h"
#include "TestPictures.h"
#include "core/layout/CropToFill.h"
#include "platform/pictures/PictureFile.h"
#include "platform/pictures/SharperPicture.h"

using namespace TestPictures;

namespace {

constexpr double kTwipsPerCm = 1440 / 2.54;

// Both pictures show the quadrants in the same places.
void expectSameQuadrants(const QImage& actual, const QImage& expected)
{
    const QuadrantColours a = sampleQuadrants(actual);
    const QuadrantColours e = sampleQuadrants(expected);
    EXPECT_TRUE(colourNear(a.topLeft, e.topLeft, 10));
    EXPECT_TRUE(colourNear(a.topRight, e.topRight, 10));
    EXPECT_TRUE(colourNear(a.bottomLeft, e.bottomLeft, 10));
    EXPECT_TRUE(colourNear(a.bottomRight, e.bottomRight, 10));
}

TEST(SharperPictureTest, pixels_needed_at_300_per_inch)
{
    const struct {
        QSizeF twips;
        QSize expected;
    } rows[] = {
        {{1440, 720}, {300, 150}},
        {{18 * kTwipsPerCm, 13 * kTwipsPerCm}, {2126, 1536}},   // 13 x 18 cm across
        {{26.7 * kTwipsPerCm, 18 * kTwipsPerCm}, {3154, 2126}}, // the whole-page box
        {{0, 500}, {0, 105}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(SharperPicture::pixelsNeeded(row.twips), row.expected) << row.twips.width();
}

// A 1600 x 1200 photo in a file, and the slot's copies of it as the open dialog prepares them:
// 1200 x 900 as loaded and 900 x 1200 turned counter-clockwise.
class SharperPictureFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(write(quadrants(QSize(1600, 1200)), path(), "png"));
        const PictureLoadResult result
            = loadPicture(path(), [](QSize natural) { return natural.scaled(1200, 1200, Qt::KeepAspectRatio); });
        ASSERT_TRUE(result.picture) << result.error.toStdString();
        loaded = *result.picture;
        turned = Picture{loaded.image.transformed(QTransform().rotate(-90)), loaded.himetric.transposed()};
    }

    QString path(const QString& name = QStringLiteral("foto.png")) const { return m_dir.filePath(name); }

    Picture loaded;
    Picture turned;

private:
    QTemporaryDir m_dir;
};

TEST_F(SharperPictureFileTest, a_large_rectangle_gets_the_file_read_again_as_far_as_it_goes)
{
    // 8 x 6 inches would need 2400 x 1800; the file has 1600 x 1200.
    const Picture sharp = SharperPicture::forPrinting(loaded, loaded, false, {8 * 1440, 6 * 1440});
    EXPECT_EQ(sharp.image.size(), QSize(1600, 1200));
    EXPECT_EQ(sharp.himetric, loaded.himetric) << "the place on paper stays the slot picture's";
    expectSameQuadrants(sharp.image, loaded.image);
}

TEST_F(SharperPictureFileTest, a_turned_copy_is_read_at_its_need_and_turned_the_same_way)
{
    // 4.5 x 6 inches upright need 1350 x 1800: the file's 1200 x 1600 upright is less.
    const Picture sharp = SharperPicture::forPrinting(turned, loaded, true, {4.5 * 1440, 6 * 1440});
    EXPECT_EQ(sharp.image.size(), QSize(1200, 1600));
    expectSameQuadrants(sharp.image, turned.image);

    // 3.5 x 4.67 inches need 1050 x 1400: read at that, not the whole file.
    const Picture smaller = SharperPicture::forPrinting(turned, loaded, true, {3.5 * 1440, 4.67 * 1440});
    EXPECT_EQ(smaller.image.size(), QSize(1051, 1401));
}

TEST_F(SharperPictureFileTest, the_slot_picture_is_printed_when_it_is_enough_or_the_file_is_not_the_same)
{
    const auto isHeld
        = [](const Picture& drawn, const Picture& held) { return drawn.image.constBits() == held.image.constBits(); };
    EXPECT_TRUE(isHeld(SharperPicture::forPrinting(loaded, loaded, false, {4 * 1440, 3 * 1440}), loaded))
        << "4 x 3 inches need exactly the 1200 x 900 the slot has";

    Picture pasted = loaded;
    pasted.origin.reset();
    EXPECT_TRUE(isHeld(SharperPicture::forPrinting(pasted, pasted, false, {8 * 1440, 6 * 1440}), pasted))
        << "a pasted picture has no file";

    ASSERT_TRUE(write(halves(QSize(1600, 1200)), path(), "bmp")); // another picture under the same name
    EXPECT_TRUE(isHeld(SharperPicture::forPrinting(loaded, loaded, false, {8 * 1440, 6 * 1440}), loaded))
        << "the file was replaced";

    QFile::remove(path());
    EXPECT_TRUE(isHeld(SharperPicture::forPrinting(turned, loaded, true, {6 * 1440, 8 * 1440}), turned))
        << "the file is gone";
}

// Another picture of the same size written over the file, its time set back: only the
// content tells that it is not the one the slot shows.
TEST_F(SharperPictureFileTest, a_file_replaced_with_the_same_size_and_time_is_not_read_again)
{
    const QString bmp = path(QStringLiteral("foto.bmp"));
    ASSERT_TRUE(write(quadrants(QSize(1600, 1200)), bmp, "bmp"));
    const PictureLoadResult result
        = loadPicture(bmp, [](QSize natural) { return natural.scaled(1200, 1200, Qt::KeepAspectRatio); });
    ASSERT_TRUE(result.picture) << result.error.toStdString();
    const Picture held = *result.picture;
    const qint64 size = QFileInfo(bmp).size();
    const QDateTime modified = QFileInfo(bmp).lastModified();

    ASSERT_TRUE(write(halves(QSize(1600, 1200)), bmp, "bmp"));
    QFile replaced(bmp);
    ASSERT_TRUE(replaced.open(QIODevice::ReadWrite));
    ASSERT_TRUE(replaced.setFileTime(modified, QFileDevice::FileModificationTime));
    replaced.close();
    ASSERT_EQ(QFileInfo(bmp).size(), size);
    ASSERT_EQ(QFileInfo(bmp).lastModified(), modified);

    const Picture drawn = SharperPicture::forPrinting(held, held, false, {8 * 1440, 6 * 1440});
    EXPECT_EQ(drawn.image.constBits(), held.image.constBits());
}

} // namespace

// A filled frame prints a part of the picture: the sharper copy is read for the whole picture
// at the part's scale and shows the same piece as the slot's copy does.
TEST_F(SharperPictureFileTest, a_part_is_cut_from_the_copy_read_again_for_the_whole_picture)
{
    const QRectF rightHalf(0.5, 0, 0.5, 1);
    const struct {
        const char* name;
        const Picture& held;
        bool turned;
        QRectF part;
        QSize expected;
    } rows[] = {
        // 3 x 4.5 inches for half the picture: 6 x 4.5 for all of it, more than the file has.
        {"loaded copy", loaded, false, rightHalf, {800, 1200}},
        {"turned copy", turned, true, CropToFill::partOnTurned(rightHalf), {1200, 800}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QSizeF twips = row.turned ? QSizeF(4.5 * 1440, 3 * 1440) : QSizeF(3 * 1440, 4.5 * 1440);
        const Picture sharp = SharperPicture::partForPrinting(row.held, loaded, row.turned, twips, row.part);
        EXPECT_EQ(sharp.image.size(), row.expected);
        const QImage slotPart = CropToFill::cut(row.held.image, row.part);
        for (const QPointF at : {QPointF(0.1, 0.1), QPointF(0.9, 0.1), QPointF(0.1, 0.9), QPointF(0.9, 0.9)}) {
            const auto colourAt = [&at](const QImage& image) {
                return image.pixelColor(int(at.x() * image.width()), int(at.y() * image.height()));
            };
            EXPECT_TRUE(colourNear(colourAt(sharp.image), colourAt(slotPart), 10)) << at.x() << "," << at.y();
        }
    }
    // The right half of the photo as loaded holds only its right quadrants.
    const Picture sharp = SharperPicture::partForPrinting(loaded, loaded, false, {3 * 1440, 4.5 * 1440}, rightHalf);
    EXPECT_TRUE(colourNear(sharp.image.pixelColor(2, 2), kTopRight, 10));
    EXPECT_TRUE(colourNear(sharp.image.pixelColor(2, sharp.image.height() - 3), kBottomRight, 10));
}

namespace {

// A 4 x 3 inch drawing is held at 384 x 288 pixels, its size at 96 pixels per inch; printed
// larger, it is drawn again from its file at what 300 pixels per inch need, turned like the
// copy held, and the slot's copy is printed once the file is another one.
TEST(SharperDrawingTest, a_metafile_is_drawn_again_at_300_ppi_for_its_printed_size)
{
    const struct {
        const char* name;
        const char* file;
        bool (*write)(const MetafileFixture&, const QString&);
    } kinds[] = {
        {"WMF", "zeichnung.wmf",
         [](const MetafileFixture& drawing, const QString& path) { return writeWmf(drawing, path); }},
        {"EMF", "zeichnung.emf", writeEmf},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const MetafileFixture drawing = MetafileFixture::standard();
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        const QString path = dir.filePath(QString::fromLatin1(kind.file));
        ASSERT_TRUE(kind.write(drawing, path));
        const PictureLoadResult result = loadPicture(path);
        ASSERT_TRUE(result.picture) << result.error.toStdString();
        const Picture loaded = *result.picture;
        ASSERT_EQ(loaded.image.size(), QSize(384, 288));
        const Picture turned{loaded.image.transformed(QTransform().rotate(-90)), loaded.himetric.transposed()};

        // 8 x 6 inches, far beyond the drawing's own 4 x 3.
        const Picture sharp = SharperPicture::forPrinting(loaded, loaded, false, {8 * 1440, 6 * 1440});
        EXPECT_EQ(sharp.image.size(), QSize(2400, 1800));
        EXPECT_EQ(sharp.himetric, loaded.himetric);
        for (const MetafileShape& shape : drawing.shapes)
            EXPECT_TRUE(
                colourNear(sharp.image.pixelColor(drawing.toPixel(shape.probe, sharp.image.size())), shape.colour, 10));

        // 6 x 8 inches upright for the turned copy.
        const Picture sharpTurned = SharperPicture::forPrinting(turned, loaded, true, {6 * 1440, 8 * 1440});
        EXPECT_EQ(sharpTurned.image.size(), QSize(1800, 2400));
        const MetafileShape& first = drawing.shapes.front();
        const QPoint upright = drawing.toPixel(first.probe, sharpTurned.image.size().transposed());
        EXPECT_TRUE(colourNear(sharpTurned.image.pixelColor(upright.y(), sharpTurned.image.height() - 1 - upright.x()),
                               first.colour, 10))
            << "turned counter-clockwise like the slot's turned copy";

        // 100 x 75 inches would need 30000 x 22500: drawn as large as Qt's limit for one image allows.
        const QSize largest = SharperPicture::forPrinting(loaded, loaded, false, {100 * 1440, 75 * 1440}).image.size();
        EXPECT_GT(largest.width(), 5000);
        EXPECT_LE(qint64(largest.width()) * largest.height() * 4,
                  qint64(QImageReader::allocationLimit()) * 1024 * 1024);

        ASSERT_TRUE(kind.write(MetafileFixture::curves(), path)); // another drawing under the same name
        const Picture held = SharperPicture::forPrinting(loaded, loaded, false, {8 * 1440, 6 * 1440});
        EXPECT_EQ(held.image.constBits(), loaded.image.constBits()) << "the file was replaced";
    }
}

} // namespace
