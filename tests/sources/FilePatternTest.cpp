// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include "QtPrinting.h"
#include "platform/base/PathInFolder.h"
#include "sources/FilePattern.h"
#include "sources/Form6.h"

namespace {

// Checks FilePattern, which splits a semicolon-separated list of wildcards and tells whether a
// file name matches any of them, and pathInFolder, which joins a folder and a file name. The
// parameterised cases run Form6::kPattern against picture extensions in lower, upper and mixed
// case and a name with non-ASCII letters. They also cover near misses: an extension outside the
// list, a picture extension followed by another one, and a bare extension with no dot.
struct NameCase {
    const char* fileName;
    bool matches;
};

class OpenPatternTest : public ::testing::TestWithParam<NameCase> { };

TEST_P(OpenPatternTest, matches_the_picture_extensions_in_any_case)
{
    const FilePattern pattern(Form6::kPattern);
    EXPECT_EQ(pattern.matches(QString::fromUtf8(GetParam().fileName)), GetParam().matches);
}

INSTANTIATE_TEST_SUITE_P(
    Names, OpenPatternTest,
    ::testing::Values(NameCase{"urlaub.jpg", true}, NameCase{"URLAUB.JPG", true}, NameCase{"Strand.Jpg", true},
                      NameCase{"logo.gif", true}, NameCase{"plan.EMF", true}, NameCase{"clip.wmf", true},
                      NameCase{"scan.BMP", true}, NameCase{"grüße aus köln.jpg", true}, NameCase{"foto.jpeg", true},
                      NameCase{"FOTO.JPE", true}, NameCase{"bild.png", true}, NameCase{"scan.TIF", true},
                      NameCase{"scan.tiff", true}, NameCase{"web.WebP", true}, NameCase{"IMG_0001.HEIC", true},
                      NameCase{"bild.heif", true}, NameCase{"clip.avif", false}, NameCase{"urlaub.jpg.txt", false},
                      NameCase{"jpg", false}, NameCase{"notiz.txt", false}));

TEST(FilePatternTest, skips_empty_parts_and_blanks_around_them)
{
    // Blanks around a part are trimmed and the empty part between the two semicolons is skipped,
    // so this behaves as "*.bmp;*.gif".
    const FilePattern pattern(QStringLiteral(" *.bmp ;;*.gif"));
    EXPECT_TRUE(pattern.matches(QStringLiteral("a.bmp")));
    EXPECT_TRUE(pattern.matches(QStringLiteral("a.GIF")));
    EXPECT_FALSE(pattern.matches(QStringLiteral("a.jpg")));
    // An empty pattern matches nothing rather than everything.
    EXPECT_FALSE(FilePattern(QString()).matches(QStringLiteral("a.jpg")));
}

TEST(SelectionPathTest, adds_a_slash_only_where_the_folder_has_none)
{
    // The root already ends in a slash, so none is added and the result is not "//bild.jpg".
    EXPECT_EQ(pathInFolder(QStringLiteral("/"), QStringLiteral("bild.jpg")), QStringLiteral("/bild.jpg"));
    EXPECT_EQ(pathInFolder(QStringLiteral("/home/anna/Bilder"), QStringLiteral("bild.jpg")),
              QStringLiteral("/home/anna/Bilder/bild.jpg"));
    // An empty name still gets the separator, so the folder comes back with a trailing slash.
    EXPECT_EQ(pathInFolder(QStringLiteral("/home/anna/Bilder"), QString()), QStringLiteral("/home/anna/Bilder/"));
}

} // namespace
