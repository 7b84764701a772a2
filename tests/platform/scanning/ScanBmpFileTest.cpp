// SPDX-License-Identifier: GPL-2.0-or-later
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include "QtPrinting.h"
#include "platform/pictures/PictureFile.h"
#include "platform/scanning/ScanBmpFile.h"

namespace {

qint32 s32At(const QByteArray& bytes, qsizetype offset)
{
    return qFromLittleEndian<qint32>(bytes.constData() + offset);
}

qint16 s16At(const QByteArray& bytes, qsizetype offset)
{
    return qFromLittleEndian<qint16>(bytes.constData() + offset);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A picture of an odd width, so that its rows are padded, with no two pixels alike.
QImage pattern()
{
    QImage image(7, 5, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(30 * x, 40 * y, 255 - 10 * (x + y)));
    return image;
}

class ScanBmpFileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    // Writes the rows of `image` as the scanner does, top row first.
    static void writeRows(ScanBmpFile& file, const QImage& image)
    {
        const QImage rgb = image.convertToFormat(QImage::Format_BGR888);
        for (int y = 0; y < rgb.height(); ++y)
            ASSERT_TRUE(file.appendRow(rgb.constScanLine(y)));
    }

    QString path() const { return m_dir.filePath(QStringLiteral("scanfiletmp.bmp")); }

    QTemporaryDir m_dir;
};

TEST_F(ScanBmpFileTest, writes_a_24_bit_bmp_with_the_124_byte_header_and_pixels_at_138)
{
    const QImage picture = pattern();
    ScanBmpFile file(path(), picture.width(), 300);
    ASSERT_TRUE(file.open());
    writeRows(file, picture);
    ASSERT_TRUE(file.finish());

    const QByteArray bytes = readFile(path());
    const int stride = 24; // 7 pixels × 3 bytes, padded to a multiple of four
    ASSERT_EQ(bytes.size(), 138 + 5 * stride);
    EXPECT_EQ(bytes.left(2), QByteArray("BM"));
    EXPECT_EQ(s32At(bytes, 2), bytes.size());
    EXPECT_EQ(s32At(bytes, 10), 138);
    EXPECT_EQ(s32At(bytes, 14), 124);
    EXPECT_EQ(s32At(bytes, 18), 7);
    EXPECT_EQ(s32At(bytes, 22), 5);
    EXPECT_EQ(s16At(bytes, 26), 1);
    EXPECT_EQ(s16At(bytes, 28), 24);
    EXPECT_EQ(s32At(bytes, 30), 0);
    EXPECT_EQ(s32At(bytes, 34), 5 * stride);
    EXPECT_EQ(s32At(bytes, 38), 11811); // 300 dpi in pixels per metre
    EXPECT_EQ(s32At(bytes, 42), 11811);

    const PictureLoadResult loaded = loadPicture(path());
    ASSERT_TRUE(loaded.picture) << loaded.error.toStdString();
    EXPECT_EQ(loaded.picture->image.convertToFormat(QImage::Format_RGB32), picture);
}

// Until the picture is complete, the file of that name is the one from before (or none).
TEST_F(ScanBmpFileTest, an_unfinished_picture_leaves_no_file_and_keeps_an_earlier_one)
{
    for (const bool earlier : {false, true}) {
        SCOPED_TRACE(earlier ? "earlier file" : "no earlier file");
        QFile::remove(path());
        if (earlier) {
            QFile old(path());
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("alt");
        }
        ScanBmpFile file(path(), 7, 75);
        ASSERT_TRUE(file.open());
        writeRows(file, pattern());
        EXPECT_EQ(QFileInfo::exists(path()), earlier);
        file.abandon();
        EXPECT_FALSE(file.finish()) << "an abandoned picture cannot be finished";
        EXPECT_EQ(QFileInfo::exists(path()), earlier);
        if (earlier) {
            EXPECT_EQ(readFile(path()), QByteArray("alt"));
        }
    }
}

// The lines wait beside the file: a folder that is missing is found out before the first line.
TEST_F(ScanBmpFileTest, a_file_in_a_missing_folder_is_refused_before_the_first_line)
{
    const QString nowhere = m_dir.filePath(QStringLiteral("fehlt/scanfiletmp.bmp"));
    ScanBmpFile file(nowhere, 7, 75);
    EXPECT_FALSE(file.open());
    EXPECT_FALSE(file.finish());
    EXPECT_FALSE(QFileInfo::exists(nowhere));
}

// The lines wait in the file's folder (unnamed where the system allows it, else under the file's
// name and kScratchSuffix), and nothing of them is left once the file is written.
TEST_F(ScanBmpFileTest, the_lines_wait_beside_the_file_and_leave_nothing_behind)
{
    {
        ScanBmpFile file(path(), 7, 75);
        ASSERT_TRUE(file.open());
        writeRows(file, pattern());
        for (const QString& waiting : QDir(m_dir.path()).entryList(QDir::Files))
            EXPECT_TRUE(waiting.startsWith(QStringLiteral("scanfiletmp.bmp.teil-"))) << waiting.toStdString();
        ASSERT_TRUE(file.finish());
    }
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("scanfiletmp.bmp")});
}

} // namespace
