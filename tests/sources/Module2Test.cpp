// SPDX-License-Identifier: GPL-2.0-or-later
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <functional>

#include "FakeDialogs.h"
#include "QtPrinting.h"
#include "TestPictures.h"
#include "core/scanning/Module2.h"
#include "platform/pictures/PictureFile.h"

namespace {

// Reads a four-byte little-endian field, the byte order BMP headers use. The caller must keep
// offset + 4 within the array.
quint32 u32At(const QByteArray& bytes, qsizetype offset)
{
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

// Every refusal message shares this prefix; the reason is appended unchanged.
QString refusal(const char* reason)
{
    return QStringLiteral("Interner Programmfehler. Datei kann nicht umgewandelt werden: ") + QString::fromUtf8(reason);
}

class Module2Test : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    QString path(const QString& name) const { return m_dir.filePath(name); }

    static void writeFile(const QString& name, const QByteArray& bytes)
    {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    static QByteArray readFile(const QString& name)
    {
        QFile file(name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Converts `input` from the source file to the destination file.
    QByteArray converted(const QByteArray& input)
    {
        writeFile(source(), input);
        Module2::ConvertScanBmp(source(), destination(), dialogs);
        return readFile(destination());
    }

    QString source() const { return path(QStringLiteral("scanfiletmp.bmp")); }
    QString destination() const { return path(QStringLiteral("scanfiletmp2.bmp")); }

    QTemporaryDir m_dir;
    FakeDialogs dialogs;
};

// The input header is 14 + 124 = 138 bytes and the output header is 14 + 40 = 54, hence 84 bytes
// less. The pixel rows from 138 on are copied unchanged to 54.
TEST_F(Module2Test, a_version_five_scan_becomes_a_classic_bmp_84_bytes_shorter_with_the_same_pixels)
{
    // An odd width, so that every row carries padding.
    const QImage picture = TestPictures::noise(QSize(37, 23), 5);
    QByteArray input = TestPictures::versionFiveBmp(picture);
    input[53] = char(0x77);  // top byte of the important colours: not carried over
    input[137] = char(0x5a); // last byte of the 124-byte header: lands at 53

    const QByteArray output = converted(input);

    EXPECT_TRUE(dialogs.messages().empty());
    ASSERT_EQ(output.size(), input.size() - 84);
    EXPECT_EQ(output.left(2), QByteArray("BM"));
    EXPECT_EQ(u32At(output, 2), quint32(output.size()));
    EXPECT_EQ(u32At(output, 6), 0u);
    // 54 is the classic pixel offset: the 14-byte file header plus the 40-byte info header that
    // follows at 14.
    EXPECT_EQ(u32At(output, 10), 54u);
    EXPECT_EQ(u32At(output, 14), 40u);
    EXPECT_EQ(output.mid(18, 16), input.mid(18, 16)); // width, height, planes, bits, compression
    EXPECT_EQ(u32At(output, 34), 0u);                 // image size
    EXPECT_EQ(output.mid(38, 15), input.mid(38, 15)); // resolutions, colours, important colours
    EXPECT_EQ(output.at(53), char(0x5a));
    EXPECT_EQ(output.mid(54), input.mid(138));

    const PictureLoadResult loaded = loadPicture(destination());
    ASSERT_TRUE(loaded.picture) << loaded.error.toStdString();
    // The loaded image is converted to RGB32 because its stored format may differ from the noise
    // picture's.
    EXPECT_EQ(loaded.picture->image.convertToFormat(QImage::Format_RGB32), picture);
}

// The size field is the output's length, also when that needs more than two bytes.
TEST_F(Module2Test, the_size_field_holds_the_output_length)
{
    // 100 × 100 at 24 bits gives 300-byte rows, already a multiple of 4, so 30000 + 54 = 30054.
    // For 1000 × 1000 it is 3000000 + 54 = 3000054, which needs three bytes.
    for (const auto& [side, length] : {std::pair{100, 30054}, std::pair{1000, 3000054}}) {
        SCOPED_TRACE(length);
        const QByteArray output = converted(TestPictures::versionFiveBmp(QImage(side, side, QImage::Format_RGB32)));
        ASSERT_EQ(output.size(), length);
        EXPECT_EQ(u32At(output, 2), quint32(length));
    }
}

TEST_F(Module2Test, an_existing_longer_destination_is_replaced_so_the_size_field_is_the_new_length)
{
    writeFile(destination(), QByteArray(100000, 'x'));

    // Ten pixels take 30 bytes per row, padded to 32, so ten rows give 320 bytes plus 54. The old
    // 100000-byte file must be truncated, not just overwritten at its start.
    const QByteArray output = converted(TestPictures::versionFiveBmp(QImage(10, 10, QImage::Format_RGB32)));

    EXPECT_EQ(output.size(), 54 + 10 * 32);
    EXPECT_EQ(u32At(output, 2), quint32(output.size()));
}

// Only the lowest byte of the pixel offset, bit count and compression is examined.
TEST_F(Module2Test, upper_bytes_of_the_examined_fields_are_not_checked)
{
    const QByteArray plain = TestPictures::versionFiveBmp(TestPictures::noise(QSize(8, 4)));
    // 11, 29 and 31 are the second bytes of the fields at 10, 28 and 30. Setting them to 1 adds
    // 256, giving 138 + 256 = 394 for the offset, yet the file is still converted.
    const std::vector<std::pair<const char*, int>> cases = {
        {"pixel offset 394", 11},
        {"bit count 24 + 256", 29},
        {"compression 256", 31},
    };
    for (const auto& [name, upperByte] : cases) {
        SCOPED_TRACE(name);
        QByteArray input = plain;
        input[upperByte] = 1;
        const QByteArray output = converted(input);
        EXPECT_TRUE(dialogs.messages().empty());
        ASSERT_EQ(output.size(), input.size() - 84);
        EXPECT_EQ(output.mid(54), input.mid(138));
    }
}

// reason is only the text after the common refusal prefix; a null input means no source file is
// written.
struct RefusalCase {
    const char* name;
    std::function<QByteArray()> input; // none: the source file does not exist
    const char* reason;
};

// Each refusal shows its message and leaves no destination, also where an earlier run left one.
TEST_F(Module2Test, refused_inputs_show_the_first_failing_check_and_leave_no_destination)
{
    const QByteArray scan = TestPictures::versionFiveBmp(TestPictures::noise(QSize(30, 20)));
    // Each case gets a function that copies the valid scan and overwrites single bytes at the
    // given offsets.
    const auto with = [scan](std::initializer_list<std::pair<int, int>> list) {
        // Kept as a vector: the list's own array ends with the expression that made it.
        return [scan, changes = std::vector<std::pair<int, int>>(list)] {
            QByteArray bytes = scan;
            for (const auto& [offset, value] : changes)
                bytes[offset] = char(value);
            return bytes;
        };
    };
    // Qt writes this 24-bit picture with a 40-byte header, so its pixels start at 54 and the
    // offset check fails first.
    const auto classicBmp = [] {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        TestPictures::noise(QSize(30, 20)).convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP");
        return buffer.data();
    };
    // The combined cases fix the check order: the pixel offset before the bit count, and the bit
    // count before the compression. A 137-byte file is one byte short of the 138-byte header.
    const std::vector<RefusalCase> cases = {
        {"no source file", nullptr, "Datei nicht existent."},
        {"classic 40-byte header", classicBmp, "Pixeldaten beginnen nicht bei Position 138."},
        {"8-bit", with({{28, 8}}), "Datei ist nicht vom Typ 24-Bit."},
        {"bit fields", with({{30, 3}}), "Datei ist komprimiert."},
        {"all three wrong", with({{10, 54}, {28, 8}, {30, 1}}), "Pixeldaten beginnen nicht bei Position 138."},
        {"bits and compression wrong", with({{28, 32}, {30, 3}}), "Datei ist nicht vom Typ 24-Bit."},
        {"header cut at 137 bytes", [scan] { return scan.left(137); }, "Datei ist zu kurz."},
        {"empty file", [] { return QByteArray(); }, "Datei ist zu kurz."},
    };
    for (const RefusalCase& refused : cases) {
        SCOPED_TRACE(refused.name);
        // A fresh FakeDialogs per case keeps the messages of earlier cases out of the comparison.
        FakeDialogs fresh;
        QFile::remove(source());
        if (refused.input)
            writeFile(source(), refused.input());
        // A destination from an earlier run is written each time, to prove that every refusal
        // removes it.
        writeFile(destination(), scan); // left from an earlier run

        Module2::ConvertScanBmp(source(), destination(), fresh);

        const std::vector<FakeDialogs::Message> expected
            = {{Dialogs::Icon::Error, QStringLiteral("Fehler"), refusal(refused.reason), Dialogs::Buttons::Ok}};
        EXPECT_EQ(fresh.messages(), expected);
        EXPECT_FALSE(QFileInfo::exists(destination()));
    }
}

TEST_F(Module2Test, an_unwritable_destination_is_reported_and_nothing_is_left)
{
    writeFile(source(), TestPictures::versionFiveBmp(TestPictures::noise(QSize(4, 4))));
    const QString nowhere = path(QStringLiteral("fehlt/scanfiletmp2.bmp"));

    Module2::ConvertScanBmp(source(), nowhere, dialogs);

    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages().front().text, refusal("Zieldatei kann nicht geschrieben werden."));
    EXPECT_FALSE(QFileInfo::exists(nowhere));
}

// Over devices: a short input is refused without reading beyond its end.
TEST(Module2Devices, a_short_device_is_refused_and_nothing_is_written)
{
    QByteArray shortInput = TestPictures::versionFiveBmp(QImage(2, 2, QImage::Format_RGB32)).left(100);
    QBuffer source(&shortInput);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    QByteArray written;
    QBuffer destination(&written);
    ASSERT_TRUE(destination.open(QIODevice::WriteOnly));

    // The device overload reports a Refusal value instead of showing a dialog; TooShort leaves the
    // destination buffer empty.
    EXPECT_EQ(Module2::convert(source, destination), Module2::Refusal::TooShort);
    EXPECT_TRUE(written.isEmpty());
    // All 100 bytes the buffer has were read, and the position shows nothing beyond them was asked
    // for.
    EXPECT_EQ(source.pos(), 100);
}

TEST(Module2HexPairToByte, reads_up_to_two_hexadecimal_digits)
{
    // One or two characters are read as hexadecimal in either case, and a non-digit counts as 0:
    // "g1" is 0 × 16 + 1 = 1 and "A\xdf" is 10 × 16 + 0 = 160. Empty text and three or more
    // characters give 0.
    const std::vector<std::pair<const char*, int>> cases = {
        {"", 0},
        {"0", 0},
        {"1", 1},
        {"9", 9},
        {"A", 10},
        {"f", 15},
        {"10", 16},
        {"7B", 123},
        {"ff", 255},
        {"0F", 15},
        {"F0", 240},
        {"G", 0},
        {"g1", 1},
        {" 2", 2},
        {"-1", 1},
        {"123", 0},
        {"FFF", 0},
        // A letter whose capital is two letters still counts as one character that is no digit.
        {"A\xdf", 160},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(Module2::HexPairToByte(QString::fromLatin1(text)), value) << '"' << text << '"';
}

} // namespace
