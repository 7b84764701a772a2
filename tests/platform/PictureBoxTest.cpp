// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include <QImage>

#include "QtPrinting.h"
#include "TestPictures.h"
#include "platform/widgets/PictureBox.h"

namespace {

using TestPictures::greyRange;
using TestPictures::stripes;

// The current-picture box shows a photo of up to 1200 pixels in a box of a few hundred: fine
// detail must come out as the grey of its average, not as the moiré that sampling a few
// pixels per box pixel makes of it.
TEST(PictureBox, fine_detail_drawn_smaller_comes_out_as_its_average_grey)
{
    const struct {
        const char* name;
        QImage picture;
        TwipsRect target;
        QRect inside; // box pixels wholly covered by the picture
        int darkest;
        int lightest;
    } cases[] = {
        {"checkerboard filling the box", stripes({1200, 900}, 2, true), {0, 0, 2055, 1545}, {0, 0, 137, 103}, 125, 130},
        {"checkerboard fitted with a margin",
         stripes({1200, 900}, 2, true),
         {157.5, 82.5, 1738.5, 1303.5},
         {11, 6, 115, 86},
         125,
         130},
        {"a third of the columns white", stripes({1200, 900}, 3, false), {0, 0, 2055, 1545}, {0, 0, 137, 103}, 78, 90},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PictureBox box;
        box.resize(137, 103);
        box.show();
        ASSERT_EQ(box.drawing().size(), QSize(137, 103));
        box.fillBox(Qt::white);
        box.drawPicture(c.picture, c.target);

        const TestPictures::GreyRange grey = greyRange(box.drawing(), c.inside);
        EXPECT_GE(grey.darkest, c.darkest);
        EXPECT_LE(grey.lightest, c.lightest);
        // The margin around a fitted picture stays as it was.
        if (c.inside.left() > 0) {
            EXPECT_EQ(box.drawing().pixelColor(c.inside.left() - 2, c.inside.center().y()), QColor(Qt::white));
        }
    }
}

} // namespace
