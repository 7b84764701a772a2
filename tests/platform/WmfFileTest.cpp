// SPDX-License-Identifier: GPL-2.0-or-later
#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <initializer_list>

#include "RecordWords.h"
#include "TestPictures.h"
#include "platform/pictures/WmfFile.h"

namespace {

constexpr auto words = recordWords;

struct Record {
    quint16 function;
    QByteArray params;
};

// A WMF of the standard header alone (no placeable header), the records and an end record.
QByteArray plainWmf(std::initializer_list<Record> records)
{
    QByteArray body;
    for (const Record& record : records) {
        const int size = 3 + int(record.params.size()) / 2;
        body += words({size & 0xFFFF, size >> 16, record.function}) + record.params;
    }
    body += words({3, 0, 0});
    const int total = (18 + int(body.size())) / 2;
    return words({1, 9, 0x0300, total & 0xFFFF, total >> 16, 4, 0, 0, 0}) + body;
}

const Record kRedBrush{0x02FC, words({0, 0x00FF, 0, 0})}; // CreateBrushIndirect: solid red
const Record kSelectFirst{0x012D, words({0})};
const Record kNoPen{0x02FA, words({5, 0, 0, 0, 0})}; // CreatePenIndirect: PS_NULL
const Record kSelectSecond{0x012D, words({1})};

struct BoundsCase {
    const char* name;
    QByteArray wmf;
    QRectF frame;
};

// A WMF that gives neither a placeable header nor a window extent takes the box around what
// it draws as its frame, in the units of its mapping mode (pixels at 96 per inch by default).
TEST(WmfFileTest, without_any_size_takes_the_box_around_what_it_draws)
{
    const BoundsCase cases[] = {
        {"rectangle", plainWmf({kRedBrush, kSelectFirst, {0x041B, words({300, 400, 100, 200})}}),
         QRectF(200, 100, 200, 200)},
        {"ellipse and polyline",
         plainWmf({kRedBrush,
                   kSelectFirst,
                   {0x0418, words({120, 150, 20, 50})},
                   {0x0325, words({3, 10, 60, 90, 200, 40, 30})}}),
         QRectF(10, 20, 140, 180)},
        {"line from a moved position", plainWmf({{0x0214, words({50, -40})}, {0x0213, words({150, 60})}}),
         QRectF(-40, 50, 100, 100)},
        {"poly-polygon",
         plainWmf({kRedBrush, kSelectFirst, {0x0538, words({2, 3, 3, 0, 0, 10, 0, 0, 10, 90, 90, 100, 90, 90, 120})}}),
         QRectF(0, 0, 100, 120)},
        {"origin without extent", plainWmf({{0x020B, words({500, 500})}, {0x041B, words({300, 400, 100, 200})}}),
         QRectF(200, 100, 200, 200)},
    };
    for (const BoundsCase& c : cases) {
        SCOPED_TRACE(c.name);
        QString error;
        const std::optional<WmfFile> file = WmfFile::read(c.wmf, &error);

        ASSERT_TRUE(file) << error.toStdString();
        EXPECT_EQ(file->frame(), c.frame);
        EXPECT_NEAR(file->himetric().width(), c.frame.width() * 2540 / 96, 0.01);
        EXPECT_NEAR(file->himetric().height(), c.frame.height() * 2540 / 96, 0.01);
    }
}

// The drawing fills the picture: a rectangle alone is red from edge to edge.
TEST(WmfFileTest, without_any_size_draws_its_shapes_over_the_whole_picture)
{
    const QByteArray wmf
        = plainWmf({kRedBrush, kSelectFirst, kNoPen, kSelectSecond, {0x041B, words({300, 400, 100, 200})}});
    const std::optional<WmfFile> file = WmfFile::read(wmf, nullptr);
    ASSERT_TRUE(file);

    const QImage image = file->render(QSize(40, 40));

    for (const QPoint& point : {QPoint(1, 1), QPoint(20, 20), QPoint(38, 38)})
        EXPECT_TRUE(TestPictures::colourNear(image.pixelColor(point), Qt::red, 8)) << point.x() << ", " << point.y();
}

TEST(WmfFileTest, without_any_size_and_nothing_drawn_is_refused)
{
    QString error;
    EXPECT_FALSE(WmfFile::read(plainWmf({kRedBrush, kSelectFirst}), &error));
    EXPECT_EQ(error, QStringLiteral("Die WMF-Datei gibt ihre Größe nicht an."));
}

} // namespace
