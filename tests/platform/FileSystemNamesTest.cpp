// SPDX-License-Identifier: GPL-2.0-or-later
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include "QtPrinting.h"
#include "platform/base/FileSystemNames.h"

namespace {

// Each byte sequence, whether valid UTF-8 or not, must come back unchanged through decode and
// encode, while displayed gives the readable text expected in shown.
TEST(FileSystemNamesTest, names_decode_to_text_and_encode_to_the_same_bytes)
{
    const struct {
        const char* name;
        QByteArray bytes;
        QString shown;
    } cases[] = {
        {"ascii", "photo.jpg", QStringLiteral("photo.jpg")},
        {"utf-8 umlauts",
         "Gr\xc3\xb6\xc3\x9f"
         "e.jpg",
         QStringLiteral("Größe.jpg")},
        {"latin-1 umlauts",
         "Gr\xf6\xdf"
         "e.jpg",
         QStringLiteral("Größe.jpg")},
        {"windows-1252 euro and dash", "\x80 \x96.bmp", QStringLiteral("€ –.bmp")},
        {"utf-8 and latin-1 mixed", "\xc3\xa4-\xe4", QStringLiteral("ä-ä")},
        {"character beyond 16 bits whose low half lies in the stand-in range", "\xf0\x90\x82\x80",
         QString::fromUtf8("\xf0\x90\x82\x80")},
        {"overlong slash",
         "a\xc0\xaf"
         "b",
         QStringLiteral("aÀ¯b")},
        {"sequence cut at the end", "x\xe2\x82", QStringLiteral("xâ‚")},
        {"encoded surrogate", "\xed\xa0\x80", QStringLiteral("í\u00A0€")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = FileSystemNames::decode(c.bytes);
        // The file system knows the name only as these bytes, so encoding the decoded name must
        // return them exactly for the name to be reopened.
        EXPECT_EQ(FileSystemNames::encode(name), c.bytes);
        // The text for display need not equal the decoded QString, so it is compared on its own.
        EXPECT_EQ(FileSystemNames::displayed(name), c.shown);
    }
}

// Qt leaves such names out of its listings and cannot open them; the program's own access can.
TEST(FileSystemNamesTest, a_latin_1_name_is_listed_and_opened)
{
    QTemporaryDir dir;
    // The folder and the file are made with raw bytes through mkdir and open, because these names
    // are not valid UTF-8.
    const QByteArray rawFolder = QFile::encodeName(dir.path()) + "/Ordner \xe4";
    ASSERT_EQ(::mkdir(rawFolder.constData(), 0700), 0);
    const QByteArray rawFile = rawFolder
        + "/Gr\xf6\xdf"
          "e.jpg";
    const int out = ::open(rawFile.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(out, 0);
    ASSERT_EQ(::write(out, "inhalt", 6), 6);
    ::close(out);
    // This is a precondition: if Qt listed the folder, the test would show nothing that Qt lacks.
    ASSERT_TRUE(QDir(dir.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty()) << "Qt lists it after all";

    const QList<FileSystemNames::Entry> top = FileSystemNames::entries(dir.path());
    ASSERT_EQ(top.size(), 1);
    EXPECT_TRUE(top[0].isFolder);
    EXPECT_EQ(FileSystemNames::displayed(top[0].name), QStringLiteral("Ordner ä"));
    // The decoded name is joined to the Qt path as plain text, and the library's calls take such a
    // path back to its bytes.
    const QString folder = dir.path() + QLatin1Char('/') + top[0].name;
    EXPECT_TRUE(FileSystemNames::isOpenableFolder(folder));

    const QList<FileSystemNames::Entry> inside = FileSystemNames::entries(folder);
    ASSERT_EQ(inside.size(), 1);
    EXPECT_TRUE(inside[0].isFile);
    const QString file = folder + QLatin1Char('/') + inside[0].name;
    EXPECT_TRUE(FileSystemNames::isFile(file));
    // isFile tells the folder apart from the file.
    EXPECT_FALSE(FileSystemNames::isFile(folder));
    // openForReading returns a POSIX descriptor, which is checked for >= 0 and read with ::read.
    const int in = FileSystemNames::openForReading(file);
    ASSERT_GE(in, 0);
    char read[6] = {};
    EXPECT_EQ(::read(in, read, sizeof read), 6);
    ::close(in);
    EXPECT_EQ(QByteArray(read, 6), "inhalt");
}

} // namespace
