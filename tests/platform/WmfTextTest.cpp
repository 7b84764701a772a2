// SPDX-License-Identifier: GPL-2.0-or-later
#include <QByteArray>

#include <gtest/gtest.h>

#include "QtPrinting.h"
#include "platform/pictures/WmfText.h"

namespace {

// Packs each value as a little-endian 16-bit word, low byte first; a negative value keeps the low
// 16 bits of its two's complement, so -480 becomes the bytes 0x20, 0xFE.
QByteArray words(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (const int value : values)
        bytes.append(char(value & 0xFF)).append(char((value >> 8) & 0xFF));
    return bytes;
}

// "Größe 10×15" in the Windows code page the files of German office programs use.
const QByteArray kLabel("Gr\xf6\xdf"
                        "e 10\xd7"
                        "15",
                        11);

TEST(WmfTextTest, a_font_record_gives_size_weight_style_and_face)
{
    // The fourth word is not checked. Of the eight single bytes, the first two give italic and
    // underline and the last gives pitch and family. The face stops at its first zero byte, so
    // "Arial" keeps five of its eight bytes.
    const QByteArray record = words({-480, 120, 900, 900, 700}) + QByteArray("\x01\x01\x00\x00\x00\x00\x00\x22", 8)
        + QByteArray("Arial\0\0\0", 8);
    const std::optional<WmfFont> font = readWmfFont({WmfFunction::CreateFontIndirect, record});
    ASSERT_TRUE(font);
    EXPECT_EQ(font->height, -480);
    EXPECT_EQ(font->width, 120);
    EXPECT_EQ(font->escapement, 900);
    EXPECT_EQ(font->weight, 700);
    EXPECT_TRUE(font->italic);
    EXPECT_TRUE(font->underline);
    EXPECT_FALSE(font->strikeOut);
    EXPECT_EQ(font->pitchAndFamily, 0x22);
    EXPECT_EQ(font->face, QStringLiteral("Arial"));

    // The face name fills its 32 bytes, or the record ends early.
    const QByteArray longFace = words({-480, 0, 0, 0, 400}) + QByteArray(8, '\0') + QByteArray(40, 'W');
    // Forty 'W' bytes follow with no zero, and only the first 32 become the face.
    EXPECT_EQ(readWmfFont({WmfFunction::CreateFontIndirect, longFace})->face, QString(32, QLatin1Char('W')));
    // Three words are six bytes, fewer than the five words that come before the flag bytes, so no
    // font is read.
    EXPECT_FALSE(readWmfFont({WmfFunction::CreateFontIndirect, words({-480, 0, 0})}));
}

TEST(WmfTextTest, strings_are_read_in_the_windows_code_page_with_their_place)
{
    // TextOut: a count word of 11, the 11 bytes padded with a zero to 12 so the words stay
    // aligned, then y = 300 before x = 200, so the origin is (200, 300).
    const std::optional<WmfText> plain
        = readTextOut({WmfFunction::TextOut, words({11}) + kLabel + '\0' + words({300, 200})});
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->text, QStringLiteral("Größe 10×15"));
    EXPECT_EQ(plain->origin, QPointF(200, 300));
    EXPECT_TRUE(plain->advances.isEmpty());

    // ExtTextOut: y, x, count 3, options 0x0006, then left 10, top 20, right 110 and bottom 70,
    // which give the 100 × 50 box. The three bytes pad to four, and one advance word follows for
    // each character.
    const std::optional<WmfText> boxed = readExtTextOut(
        {WmfFunction::ExtTextOut,
         words({300, 200, 3, 0x0006, 10, 20, 110, 70}) + QByteArray("\x80\x84\x96", 3) + '\0' + words({50, 60, 70})});
    ASSERT_TRUE(boxed);
    EXPECT_EQ(boxed->text, QStringLiteral("€„–"));
    EXPECT_EQ(boxed->origin, QPointF(200, 300));
    EXPECT_TRUE(boxed->opaqueBox);
    EXPECT_TRUE(boxed->clipped);
    EXPECT_EQ(boxed->box, QRectF(10, 20, 100, 50));
    EXPECT_EQ(boxed->advances, (QList<int>{50, 60, 70}));

    // Options 0 brings no rectangle, and nothing follows the padded string, so there are no
    // advances.
    const std::optional<WmfText> unboxed
        = readExtTextOut({WmfFunction::ExtTextOut, words({300, 200, 11, 0}) + kLabel + '\0'});
    ASSERT_TRUE(unboxed);
    EXPECT_EQ(unboxed->text, QStringLiteral("Größe 10×15"));
    EXPECT_FALSE(unboxed->opaqueBox);
    EXPECT_TRUE(unboxed->advances.isEmpty());
}

TEST(WmfTextTest, strings_longer_than_their_record_give_nothing)
{
    // A count of 40 reaches past the 16 bytes left after the count word.
    EXPECT_FALSE(readTextOut({WmfFunction::TextOut, words({40}) + kLabel + '\0' + words({300, 200})}));
    EXPECT_FALSE(readExtTextOut({WmfFunction::ExtTextOut, words({300, 200, 40, 0}) + kLabel}));
    // With option bit 0x0002 set, the rectangle needs four words, but only one follows.
    EXPECT_FALSE(readExtTextOut({WmfFunction::ExtTextOut, words({300, 200, 3, 0x0002, 10})}));
}

} // namespace
