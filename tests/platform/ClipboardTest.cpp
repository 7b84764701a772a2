// SPDX-License-Identifier: GPL-2.0-or-later
#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include "QtPrinting.h"
#include "TestPictures.h"
#include "platform/pictures/SystemClipboard.h"

namespace {

TEST(ClipboardTest, put_picture_comes_back_until_cleared)
{
    SystemClipboard clipboard;
    const Picture picture = Picture::fromImage(TestPictures::quadrants(QSize(20, 10)));

    clipboard.put(picture);
    ASSERT_TRUE(clipboard.hasPicture());
    const Picture back = clipboard.picture();
    // The clipboard can hand back another pixel format, so the image is converted before
    // comparing. The physical size in `himetric` must survive the round trip too.
    EXPECT_EQ(back.image.convertToFormat(QImage::Format_RGB32), picture.image);
    EXPECT_EQ(back.himetric, picture.himetric);

    clipboard.clear();
    EXPECT_FALSE(clipboard.hasPicture());
    EXPECT_TRUE(clipboard.picture().isEmpty());
}

TEST(ClipboardTest, text_is_no_picture)
{
    SystemClipboard clipboard;
    // Puts text straight on the system clipboard, bypassing SystemClipboard, so only its reading
    // side is tested.
    QGuiApplication::clipboard()->setText(QStringLiteral("Aus der Zwischenablage kopiert"));

    EXPECT_FALSE(clipboard.hasPicture());
    EXPECT_TRUE(clipboard.picture().isEmpty());
}

TEST(ClipboardTest, transparent_parts_come_out_white)
{
    SystemClipboard clipboard;
    // Fully transparent pixels must come back opaque and exactly white (tolerance 0), with no
    // alpha channel left in the picture.
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QGuiApplication::clipboard()->setImage(image);

    const Picture picture = clipboard.picture();

    ASSERT_FALSE(picture.isEmpty());
    EXPECT_FALSE(picture.image.hasAlphaChannel());
    EXPECT_TRUE(TestPictures::colourNear(picture.image.pixelColor(1, 1), Qt::white, 0));
}

} // namespace
