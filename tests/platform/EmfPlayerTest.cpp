// SPDX-License-Identifier: GPL-2.0-or-later
#include <QImage>

#include <gtest/gtest.h>

#include <functional>

#include "EmfBytes.h"
#include "TestPictures.h"
#include "platform/pictures/EmfFile.h"

using EmfBytes::record;
using TestPictures::colourNear;

namespace {

// The drawings are 100 x 75 mm (a reference device of ten pixels a millimetre, so 1000 x 750
// device pixels) drawn at 100 x 75: a pixel of the picture is a millimetre, ten device pixels.
const QRect kFrame(0, 0, 10000, 7500);
const QRect kBounds(0, 0, 999, 749);
const QSize kPicture(100, 75);
const QColor kRed(220, 30, 40);
const QColor kBlue(30, 60, 200);

qint64 colourRef(const QColor& colour)
{
    return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}

namespace Rec {
QByteArray mapMode(int mode)
{
    return record(17, {mode});
}
QByteArray windowExt(int w, int h)
{
    return record(9, {w, h});
}
QByteArray windowOrg(int x, int y)
{
    return record(10, {x, y});
}
QByteArray viewportExt(int w, int h)
{
    return record(11, {w, h});
}
QByteArray brush(int index, const QColor& colour)
{
    return record(39, {index, 0, colourRef(colour), 0});
}
QByteArray select(qint64 index)
{
    return record(37, {index});
}
QByteArray noPen()
{
    return select(0x80000008);
}
QByteArray rectangle(const QRect& r)
{
    return record(43, {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()});
}
QByteArray fillWith(const QColor& colour, const QRect& r)
{
    return brush(1, colour) + select(1) + rectangle(r);
}
QByteArray worldTransform(float m11, float m12, float m21, float m22, float dx, float dy)
{
    return record(35, {}, EmfBytes::floats({m11, m12, m21, m22, dx, dy}));
}
QByteArray clip(int type, const QRect& r)
{
    return record(type, {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()});
}
// A geometric pen (ExtCreatePen) 100 units wide, dashed, of `brushStyle` (1 is hollow).
QByteArray dashedPen(int index, int brushStyle)
{
    return record(95, {index, 0, 0, 0, 0, 0x00010001, 100, brushStyle, colourRef(kRed), 0, 0});
}
// A pie of the ellipse filling the frame, from three o'clock to twelve o'clock.
QByteArray pieToTwelve()
{
    return record(47, {0, 0, 1000, 750, 1000, 375, 500, 0});
}
} // namespace Rec

QImage draw(const QList<QByteArray>& records, const QRect& frame = kFrame, const QRect& bounds = kBounds)
{
    QString error;
    const std::optional<EmfFile> emf = EmfFile::read(EmfBytes::file(frame, bounds, records), &error);
    if (!emf) {
        ADD_FAILURE() << error.toStdString();
        return {};
    }
    return emf->render(kPicture);
}

struct DrawingCase {
    const char* name;
    QList<QByteArray> records;
    QList<QPoint> coloured; // pixels of the picture in kRed
    QList<QPoint> blank;    // pixels left white
    QRect bounds = kBounds;
};

std::ostream& operator<<(std::ostream& os, const DrawingCase& c)
{
    return os << c.name;
}

class EmfDrawingTest : public ::testing::TestWithParam<DrawingCase> { };

// Each drawing fills some places red and leaves others white: a player that maps, transforms,
// fills, clips or restores wrongly puts the red elsewhere.
TEST_P(EmfDrawingTest, fills_where_the_records_put_the_shape)
{
    const DrawingCase& c = GetParam();
    const QImage image = draw(c.records, kFrame, c.bounds);
    ASSERT_EQ(image.size(), kPicture);
    for (const QPoint& point : c.coloured)
        EXPECT_TRUE(colourNear(image.pixelColor(point), kRed, 8)) << "at " << point.x() << ", " << point.y();
    for (const QPoint& point : c.blank)
        EXPECT_TRUE(colourNear(image.pixelColor(point), Qt::white, 8)) << "at " << point.x() << ", " << point.y();
}

const QByteArray kPolygon16 = record(86, {0, 0, 600, 600, 3}, EmfBytes::int16s({100, 100, 600, 100, 100, 600}));
const QByteArray kPolygon32 = record(3, {0, 0, 600, 600, 3, 100, 100, 600, 100, 100, 600});
// A closed figure of one bezier from (100, 700) through (100, 100) and (900, 100) to (900, 700).
const QByteArray kBezierPath = record(59, {}) + record(27, {100, 700})
    + record(88, {0, 0, 900, 700, 3}, EmfBytes::int16s({100, 100, 900, 100, 900, 700})) + record(61, {})
    + record(60, {}) + record(62, {0, 0, 900, 700});
// An open figure like a U, of many short lines from (100, 100) down to y 600, across to x 900
// and up to (900, 100), stroked with a pen 40 units wide: stroking leaves it open.
const QByteArray kStrokedOpenPath = [] {
    QByteArray points;
    const auto add = [&points](int x, int y) { points += EmfBytes::int16s({x, y}); };
    for (int i = 1; i <= 20; ++i)
        add(100, 100 + i * 25);
    for (int i = 1; i <= 32; ++i)
        add(100 + i * 25, 600);
    for (int i = 1; i <= 20; ++i)
        add(900, 600 - i * 25);
    return record(95, {1, 0, 0, 0, 0, 0x00010000, 40, 0, colourRef(kRed), 0, 0}) + record(37, {1}) + record(59, {})
        + record(27, {100, 100}) + record(89, {0, 0, 900, 600, points.size() / 4}, points) + record(60, {})
        + record(64, {0, 0, 900, 600});
}();

INSTANTIATE_TEST_SUITE_P(
    Records, EmfDrawingTest,
    ::testing::Values(
        // The frame, not the bounds, is what the picture shows: a drawing whose bounds are a
        // quarter of the frame fills only that quarter.
        DrawingCase{"frame_not_bounds",
                    {Rec::noPen(), Rec::fillWith(kRed, QRect(0, 0, 500, 375))},
                    {{25, 18}},
                    {{75, 56}, {60, 20}},
                    QRect(0, 0, 499, 374)},
        // Hundredths of a millimetre with y upwards from the viewport origin.
        DrawingCase{
            "himetric",
            {Rec::mapMode(3), record(12, {0, 0}), Rec::noPen(), Rec::fillWith(kRed, QRect(1000, -3000, 2000, 2000))},
            {{20, 20}},
            {{5, 5}, {35, 20}}},
        DrawingCase{"anisotropic",
                    {Rec::mapMode(8), Rec::windowExt(200, 150), Rec::viewportExt(1000, 750), Rec::windowOrg(100, 0),
                     Rec::noPen(), Rec::fillWith(kRed, QRect(200, 75, 100, 75))},
                    {{75, 56}},
                    {{25, 56}, {75, 20}}},
        DrawingCase{"isotropic_keeps_the_smaller_scale",
                    {Rec::mapMode(7), Rec::windowExt(100, 100), Rec::viewportExt(1000, 750), Rec::noPen(),
                     Rec::fillWith(kRed, QRect(0, 0, 100, 100))},
                    {{70, 40}},
                    {{80, 40}}},
        DrawingCase{"world_transform",
                    {Rec::worldTransform(2, 0, 0, 2, 100, 0), Rec::noPen(), Rec::fillWith(kRed, QRect(0, 0, 100, 100))},
                    {{20, 10}},
                    {{5, 10}, {20, 25}}},
        DrawingCase{"world_transform_multiplied_on_the_left",
                    {Rec::worldTransform(1, 0, 0, 1, 100, 0),
                     record(36, {}, EmfBytes::floats({2, 0, 0, 2, 0, 0}) + QByteArray("\x02\0\0\0", 4)), Rec::noPen(),
                     Rec::fillWith(kRed, QRect(0, 0, 100, 100))},
                    {{20, 10}},
                    {{5, 10}, {20, 25}}},
        DrawingCase{"polygon_16_bits",
                    {Rec::noPen(), Rec::brush(1, kRed), Rec::select(1), kPolygon16},
                    {{20, 20}},
                    {{50, 50}, {5, 5}}},
        DrawingCase{"polygon_32_bits",
                    {Rec::noPen(), Rec::brush(1, kRed), Rec::select(1), kPolygon32},
                    {{20, 20}},
                    {{50, 50}, {5, 5}}},
        DrawingCase{"filled_bezier_path",
                    {Rec::noPen(), Rec::brush(1, kRed), Rec::select(1), kBezierPath},
                    {{50, 40}, {20, 60}},
                    {{50, 72}, {5, 40}, {50, 5}}},
        // A path that is only stroked is not closed, however many points its figure has.
        DrawingCase{
            "stroked_path_stays_open", {kStrokedOpenPath}, {{10, 35}, {50, 60}, {90, 35}}, {{50, 10}, {50, 35}}},
        DrawingCase{"intersected_clip",
                    {Rec::clip(30, QRect(0, 0, 500, 750)), Rec::noPen(), Rec::fillWith(kRed, QRect(0, 0, 1000, 750))},
                    {{25, 40}},
                    {{75, 40}}},
        DrawingCase{"excluded_clip",
                    {Rec::clip(29, QRect(0, 0, 500, 750)), Rec::noPen(), Rec::fillWith(kRed, QRect(0, 0, 1000, 750))},
                    {{75, 40}},
                    {{25, 40}}},
        DrawingCase{"clip_to_a_path",
                    {record(59, {}), Rec::rectangle(QRect(500, 0, 500, 750)), record(60, {}), record(67, {5}),
                     Rec::noPen(), Rec::fillWith(kRed, QRect(0, 0, 1000, 750))},
                    {{75, 40}},
                    {{25, 40}}},
        DrawingCase{"restored_state_drops_the_clip",
                    {record(33, {}), Rec::clip(30, QRect(0, 0, 100, 100)), record(34, {-1}), Rec::noPen(),
                     Rec::fillWith(kRed, QRect(0, 0, 1000, 750))},
                    {{75, 40}, {5, 5}},
                    {}},
        DrawingCase{"restored_state_brings_back_the_mapping",
                    {record(33, {}), Rec::worldTransform(0.1f, 0, 0, 0.1f, 0, 0), record(34, {-1}), Rec::noPen(),
                     Rec::fillWith(kRed, QRect(0, 0, 1000, 750))},
                    {{75, 40}},
                    {}},
        DrawingCase{"outline_without_fill",
                    {Rec::select(0x80000005), Rec::rectangle(QRect(100, 100, 800, 500))},
                    {},
                    {{50, 35}}},
        DrawingCase{
            "dashed_pen",
            {Rec::select(0x80000005), Rec::dashedPen(1, 0), Rec::select(1), Rec::rectangle(QRect(100, 100, 800, 500))},
            {{20, 10}},
            {{50, 35}}},
        // A pen of its own dashes and gaps (200 units each) across the middle.
        DrawingCase{"user_styled_pen",
                    {record(95, {1, 0, 0, 0, 0, 0x00010207, 40, 0, colourRef(kRed), 0, 2, 200, 200}), Rec::select(1),
                     record(27, {0, 375}), record(54, {1000, 375})},
                    {{10, 37}, {50, 37}, {90, 37}},
                    {{30, 37}, {70, 37}}},
        // A pen of a hollow brush draws nothing, whatever its line style.
        DrawingCase{
            "dashed_pen_of_a_hollow_brush",
            {Rec::select(0x80000005), Rec::dashedPen(1, 1), Rec::select(1), Rec::rectangle(QRect(100, 100, 800, 500))},
            {},
            {{20, 10}, {50, 10}, {80, 10}, {10, 30}}},
        DrawingCase{"pie_counter_clockwise",
                    {Rec::noPen(), Rec::brush(1, kRed), Rec::select(1), Rec::pieToTwelve()},
                    {{75, 25}},
                    {{25, 25}, {25, 50}, {75, 50}}},
        DrawingCase{"pie_clockwise",
                    {record(57, {2}), Rec::noPen(), Rec::brush(1, kRed), Rec::select(1), Rec::pieToTwelve()},
                    {{25, 25}, {25, 50}, {75, 50}},
                    {{75, 25}}}),
    [](const ::testing::TestParamInfo<DrawingCase>& info) { return std::string(info.param.name); });

// Clip art draws a picture with a hole through two bitmaps: the mask with SRCAND (black where
// the picture goes, white elsewhere), then the picture with SRCPAINT (black elsewhere). What
// was there before shows outside the picture; drawn as plain copies, it turns black.
TEST(EmfPlayerTest, masked_bitmaps_keep_what_lies_outside_the_picture)
{
    const QSize dibSize(2, 2);
    const QRect target(0, 0, 200, 200);
    const QImage image
        = draw({Rec::noPen(), Rec::fillWith(kRed, QRect(0, 0, 1000, 750)),
                EmfBytes::stretchDiBits(target, dibSize, EmfBytes::dib24(dibSize, 0xFFFFFF, 0x000000), 0x008800C6),
                EmfBytes::stretchDiBits(target, dibSize, EmfBytes::dib24(dibSize, 0x000000, 0x00C800), 0x00EE0086)});

    EXPECT_TRUE(colourNear(image.pixelColor(5, 5), QColor(0, 200, 0), 8));
    EXPECT_TRUE(colourNear(image.pixelColor(15, 15), kRed, 8));
    EXPECT_TRUE(colourNear(image.pixelColor(15, 5), kRed, 8));
}

TEST(EmfPlayerTest, bitmaps_are_copied_upright_onto_their_target)
{
    const QSize dibSize(2, 2);
    const QImage image = draw(
        {EmfBytes::stretchDiBits(QRect(500, 0, 400, 400), dibSize, EmfBytes::dib24(dibSize, 0x1E3CC8, 0xDC1E28))});

    EXPECT_TRUE(colourNear(image.pixelColor(60, 10), kRed, 8)); // the top-left pixel
    EXPECT_TRUE(colourNear(image.pixelColor(80, 30), kBlue, 8));
    EXPECT_TRUE(colourNear(image.pixelColor(20, 20), Qt::white, 8));
}

TEST(EmfPlayerTest, alpha_blended_bitmaps_mix_with_what_is_below)
{
    const QSize dibSize(2, 2);
    const QImage image
        = draw({Rec::noPen(), Rec::fillWith(kRed, QRect(0, 0, 1000, 750)),
                EmfBytes::alphaBlend(QRect(0, 0, 400, 400), dibSize, EmfBytes::dib32(dibSize, 0x80000000), 255)});

    EXPECT_TRUE(colourNear(image.pixelColor(20, 20), QColor(110, 15, 20), 10));
    EXPECT_TRUE(colourNear(image.pixelColor(60, 20), kRed, 8));
}

// A wide-character text record in a font of its own, in the text colour, at its place.
TEST(EmfPlayerTest, text_is_drawn_in_its_colour_at_its_place)
{
    QByteArray logFont;
    for (const qint64 value : {-100, 0, 0, 0, 700})
        logFont += record(0, {value}).mid(8);
    logFont += QByteArray("\0\0\0\0\0\0\0\x22", 8); // italic … charset, precisions, quality, pitch and family
    QByteArray face = QString("Arial").toUtf8();
    QByteArray faceWide;
    for (const char c : face)
        faceWide.append(c).append('\0');
    logFont += faceWide.leftJustified(64, '\0');
    const QString text = QStringLiteral("HHHH");
    QByteArray string;
    for (const QChar c : text)
        string.append(char(c.unicode())).append('\0');
    const QByteArray textRecord
        = record(84, {0, 0, 999, 749, 1, 0, 0, 200, 300, text.size(), 76, 0, 0, 0, 0, 0, 0}, string);
    const QImage image = draw({record(82, {1}, logFont), Rec::select(1), record(24, {colourRef(kBlue)}),
                               record(18, {1}), record(22, {24}), textRecord});

    QRect drawn;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (colourNear(image.pixelColor(x, y), kBlue, 60))
                drawn |= QRect(x, y, 1, 1);
        }
    }
    ASSERT_FALSE(drawn.isEmpty());
    // Baseline at 30 mm, capitals about 7 mm high, from 20 mm on.
    EXPECT_NEAR(drawn.left(), 20, 2);
    EXPECT_NEAR(drawn.bottom(), 29, 2);
    EXPECT_NEAR(drawn.top(), 23, 2);
    EXPECT_GT(drawn.width(), 15);
}

} // namespace
