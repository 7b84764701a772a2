// SPDX-License-Identifier: GPL-2.0-or-later
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "HostileBitmaps.h"
#include "RecordWords.h"
#include "platform/pictures/WmfPlayer.h"

namespace {

constexpr auto words = recordWords;

// The target: 120 x 90 pixels showing a window of 1200 x 900 logical units, so ten units
// make a pixel.
const QSize kTarget(120, 90);
const QRectF kWindow(0, 0, 1200, 900);

// `count` points, x then y, made by `point`.
QByteArray points(int count, const std::function<QPoint(int)>& point)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes.append(words({point(i).x(), point(i).y()}));
    return bytes;
}

QPoint zigzagInOnePixel(int i)
{
    return QPoint(100, 100) + QPoint(i % 2, i % 2) * 5;
}

// Plays `play` with a solid black pen of the given width selected onto a white target;
// returns what was drawn.
QImage drawWithPen(int width, const std::function<void(WmfPlayer&)>& play)
{
    QImage image(kTarget, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    WmfPlayer player(painter, kWindow, QSizeF(kTarget), 1);
    player.play({WmfFunction::CreatePenIndirect, words({0, width, width, 0, 0})});
    player.play({WmfFunction::SelectObject, words({0})});
    play(player);
    return image;
}

struct HostileCase {
    const char* name;
    quint16 function;
    QByteArray params;
    int played;
    int mostDrawn;
    int penWidth = 30000;
};

std::ostream& operator<<(std::ostream& os, const HostileCase& c)
{
    return os << c.name;
}

class WmfPlayerBudgetTest : public ::testing::TestWithParam<HostileCase> { };

// Each record covers a pixel or less, but its pen 3000 pixels wide (drawn 300 wide) makes it
// cost as much as painting the whole target once per edge. The budget of 10000 times the
// target's area must count that, or a file of such records takes minutes. A pen a few pixels
// wide over many edges crossing the target costs far more than the area it covers.
TEST_P(WmfPlayerBudgetTest, counts_pen_width_and_edges_against_the_budget)
{
    const HostileCase& c = GetParam();
    int drawn = 0;
    drawWithPen(c.penWidth, [&](WmfPlayer& player) {
        for (int i = 0; i < c.played; ++i)
            player.play({c.function, c.params});
        drawn = player.recordsDrawn();
    });

    EXPECT_GE(drawn, 1);
    EXPECT_LE(drawn, c.mostDrawn);
}

INSTANTIATE_TEST_SUITE_P(
    Records, WmfPlayerBudgetTest,
    ::testing::Values(
        // 7999 segments, each covering the target: the first polyline uses up most of the budget.
        HostileCase{"polyline", WmfFunction::Polyline, words({8000}) + points(8000, zigzagInOnePixel), 20, 1},
        // 2000 triangles, 6000 edges.
        HostileCase{"poly_polygon", WmfFunction::PolyPolygon,
                    words({2000}) + words({3}).repeated(2000) + points(6000, zigzagInOnePixel), 20, 1},
        // Single outlines covering the target once each.
        HostileCase{"line", WmfFunction::LineTo, words({105, 105}), 10500, 10000},
        HostileCase{"ellipse", WmfFunction::Ellipse, words({105, 105, 100, 100}), 10500, 10000},
        HostileCase{"arc", WmfFunction::Arc, words({100, 105, 105, 100, 105, 105, 100, 100}), 10500, 10000},
        // Ellipses of half a pixel with a thin pen: each takes microseconds to make and
        // rasterise however little it covers, so a file of a million of them is cut short.
        HostileCase{"tiny_ellipse", WmfFunction::Ellipse, words({105, 105, 100, 100}), 20000, 7200, 1},
        // A pen three pixels wide over 999 edges from top to bottom: stroking one takes as long
        // as painting the target thousands of times, though its edges cover it only 70 times.
        HostileCase{"wide_pen_zigzag", WmfFunction::Polyline,
                    words({1000}) + points(1000, [](int i) { return QPoint(100 + i, i % 2 * 900); }), 200, 1, 30}),
    [](const ::testing::TestParamInfo<HostileCase>& info) { return std::string(info.param.name); });

// Narrowing very wide pens must not change the picture: a short line in one corner with a
// pen wider than the target still covers the opposite corner, and an ordinary thick pen
// keeps its width.
TEST(WmfPlayerTest, wide_pens_draw_as_wide_as_they_are)
{
    const QByteArray cornerLine = words({2}) + points(2, [](int i) { return QPoint(i * 10, 0); });
    const QImage covered = drawWithPen(30000, [&](WmfPlayer& player) {
        player.play({WmfFunction::Polyline, cornerLine});
    });
    EXPECT_EQ(covered.pixelColor(kTarget.width() - 1, kTarget.height() - 1), QColor(Qt::black));

    // A pen 100 units (ten pixels) wide across the middle, from y = 40 to 50 pixels.
    const QByteArray middleLine = words({2}) + points(2, [](int i) { return QPoint(i * 1200, 450); });
    const QImage thick = drawWithPen(100, [&](WmfPlayer& player) { player.play({WmfFunction::Polyline, middleLine}); });
    EXPECT_EQ(thick.pixelColor(60, 41), QColor(Qt::black));
    EXPECT_EQ(thick.pixelColor(60, 48), QColor(Qt::black));
    EXPECT_EQ(thick.pixelColor(60, 38), QColor(Qt::white));
    EXPECT_EQ(thick.pixelColor(60, 52), QColor(Qt::white));
}

// Plays `record` with a black pen of the given style and width selected, onto a white
// `image` of 1200 x 900 pixels showing as many logical units; returns the records drawn.
int playOnLargeTarget(QImage& image, int penStyle, int penWidth, const WmfRecord& record)
{
    const QSize target(1200, 900);
    image = QImage(target, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    WmfPlayer player(painter, QRectF(QPointF(), target), QSizeF(target), 1);
    player.play({WmfFunction::CreatePenIndirect, words({penStyle, penWidth, penWidth, 0, 0})});
    player.play({WmfFunction::SelectObject, words({0})});
    player.play(record);
    return player.recordsDrawn();
}

struct FillCase {
    const char* name;
    int count;
    std::function<QPoint(int)> point;
    bool drawn;
};

std::ostream& operator<<(std::ostream& os, const FillCase& c)
{
    return os << c.name;
}

class WmfPlayerFillTest : public ::testing::TestWithParam<FillCase> { };

// Filling a polygon takes time that grows with the square of the edges crossing each row: a
// zigzag of 8000 points from top to bottom takes half a minute to fill, so it must not be
// drawn, while ordinary many-pointed shapes across the whole target still are.
TEST_P(WmfPlayerFillTest, fills_a_polygon_only_when_it_fits_the_budget)
{
    const FillCase& c = GetParam();
    QImage image;
    const int drawn = playOnLargeTarget(image, 5, 0, // no pen
                                        {WmfFunction::Polygon, words({c.count}) + points(c.count, c.point)});

    EXPECT_EQ(drawn, c.drawn ? 1 : 0);
}

QPoint zigzag(int i, int count)
{
    return QPoint(i * 1200 / count, i % 2 * 900);
}

QPoint star(int i, int count)
{
    const double angle = 2 * std::numbers::pi * i / count;
    const double radius = i % 2 ? 440 : 150;
    return QPoint(int(600 + radius * std::cos(angle)), int(450 + radius * std::sin(angle)));
}

INSTANTIATE_TEST_SUITE_P(Polygons, WmfPlayerFillTest,
                         ::testing::Values(FillCase{"zigzag_8000", 8000, [](int i) { return zigzag(i, 8000); }, false},
                                           FillCase{"zigzag_200", 200, [](int i) { return zigzag(i, 200); }, true},
                                           FillCase{"star_100", 100, [](int i) { return star(i, 100); }, true}),
                         [](const ::testing::TestParamInfo<FillCase>& info) { return std::string(info.param.name); });

struct OutlineCase {
    const char* name;
    int penStyle;
    int penWidth;
    quint16 function;
    QByteArray params;
    std::vector<QPoint> black;
    std::vector<QPoint> white;
};

std::ostream& operator<<(std::ostream& os, const OutlineCase& c)
{
    return os << c.name;
}

class WmfPlayerOutlineTest : public ::testing::TestWithParam<OutlineCase> { };

// Long outlines with wide pens are stroked piece by piece, which must look like one stroke:
// covered along the whole line, across the seams between pieces and at both ends with the
// pen's caps, and nowhere else. The zigzag of 8000 points took over a minute as one stroke.
TEST_P(WmfPlayerOutlineTest, strokes_long_outlines_whole)
{
    const OutlineCase& c = GetParam();
    QImage image;

    EXPECT_EQ(playOnLargeTarget(image, c.penStyle, c.penWidth, {c.function, c.params}), 1);
    for (const QPoint& point : c.black)
        EXPECT_EQ(image.pixelColor(point), QColor(Qt::black)) << point.x() << ", " << point.y();
    for (const QPoint& point : c.white)
        EXPECT_EQ(image.pixelColor(point), QColor(Qt::white)) << point.x() << ", " << point.y();
}

// From (100, 100) to (1100, 800 or 100), an eighth of a pixel further right at each point.
QPoint denseZigzag(int i)
{
    return QPoint(100 + i / 8, i % 2 ? 800 : 100);
}

// Three periods of a wave swinging 300 pixels about y = 450, from x = 100 to 1100: at its top
// (y = 150) at x = 433, at its bottom (y = 750) at x = 600.
QPoint sine(int i)
{
    return QPoint(100 + i / 2, int(std::lround(450 - 300 * std::cos(2 * std::numbers::pi * 3 * i / 2000))));
}

const int kSquareCap = 0x0100;
const int kFlatCapMitred = 0x0200 | 0x2000;

INSTANTIATE_TEST_SUITE_P(
    Outlines, WmfPlayerOutlineTest,
    ::testing::Values(OutlineCase{"zigzag_8000_polyline",
                                  0,
                                  3,
                                  WmfFunction::Polyline,
                                  words({8000}) + points(8000, denseZigzag),
                                  {{100, 450}, {101, 101}, {300, 120}, {600, 450}, {900, 780}, {1099, 450}},
                                  {{50, 450}, {600, 50}, {600, 850}, {1150, 450}}},
                      OutlineCase{"sine_2000_wide_pen",
                                  0,
                                  30,
                                  WmfFunction::Polyline,
                                  words({2000}) + points(2000, sine),
                                  {{433, 140}, {433, 160}, {600, 740}, {600, 760}},
                                  {{433, 120}, {433, 180}, {600, 720}, {600, 780}}},
                      // Seams after every 30 points (x = 440, 680, 920) and square caps ten pixels long.
                      OutlineCase{"straight_square_caps",
                                  kSquareCap,
                                  20,
                                  WmfFunction::Polyline,
                                  words({100}) + points(100, [](int i) { return QPoint(200 + 8 * i, 450); }),
                                  {{192, 450}, {440, 441}, {440, 459}, {680, 441}, {920, 459}, {1000, 450}},
                                  {{185, 450}, {1008, 450}, {440, 465}, {680, 435}}},
                      OutlineCase{"straight_flat_caps",
                                  kFlatCapMitred,
                                  20,
                                  WmfFunction::Polyline,
                                  words({100}) + points(100, [](int i) { return QPoint(200 + 8 * i, 450); }),
                                  {{201, 450}, {440, 441}, {680, 459}, {991, 450}},
                                  {{196, 450}, {996, 450}}},
                      // A square of 200 points on each side, its pen 20 pixels wide: the mitred corners are
                      // filled out, also at the first point where the outline closes.
                      OutlineCase{
                          "square_polygon",
                          kFlatCapMitred,
                          20,
                          WmfFunction::Polygon,
                          words({800})
                              + points(800,
                                       [](int i) {
                                           const int side = i / 200, step = i % 200 * 3;
                                           const QPoint corners[] = {{300, 150}, {900, 150}, {900, 750}, {300, 750}};
                                           const QPoint directions[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
                                           return corners[side] + directions[side] * step;
                                       }),
                          {{292, 142}, {908, 142}, {908, 758}, {292, 758}, {600, 141}, {900, 450}},
                          {{288, 138}, {912, 762}, {600, 162}, {600, 600}}}),
    [](const ::testing::TestParamInfo<OutlineCase>& info) { return std::string(info.param.name); });

// The target of 120 x 90 pixels with a pen that draws nothing, for fills and bitmaps.
QImage playWithoutPen(const std::function<void(WmfPlayer&)>& play, quint16 objects = 1)
{
    QImage image(kTarget, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    WmfPlayer player(painter, kWindow, QSizeF(kTarget), objects);
    player.play({WmfFunction::CreatePenIndirect, words({5, 0, 0, 0, 0})});
    player.play({WmfFunction::SelectObject, words({0})});
    play(player);
    return image;
}

// A pattern bitmap stays in the object table while its brush lives: a file of hundreds of
// large ones took gigabytes. Patterns beyond the memory they may keep select nothing, the room
// a deleted one gave back is used again, and all decoding stops at its own limit.
TEST(WmfPlayerTest, pattern_brushes_beyond_the_memory_for_patterns_select_nothing)
{
    const QSize patternSize(2048, 2048); // 16 MB each, as drawn
    const auto pattern = [&](WmfPlayer& player, int grey) {
        player.play(
            {WmfFunction::DibCreatePatternBrush, words({0, 0}) + HostileBitmaps::rle8Dib(patternSize, quint8(grey))});
    };
    const auto fillWith = [](WmfPlayer& player, int object, int column) {
        player.play({WmfFunction::SelectObject, words({object})});
        player.play({WmfFunction::Rectangle, words({900, column * 200 + 200, 0, column * 200})});
    };
    const QImage image = playWithoutPen(
        [&](WmfPlayer& player) {
            for (int i = 0; i < 6; ++i)
                pattern(player, 20 + 10 * i); // objects 1 to 6
            fillWith(player, 4, 0);           // the fourth pattern, kept
            fillWith(player, 6, 1);           // the sixth, beyond the memory: the fourth stays selected
            player.play({WmfFunction::DeleteObject, words({1})});
            pattern(player, 100); // takes the first one's slot and memory
            fillWith(player, 1, 2);
        },
        7);

    EXPECT_EQ(image.pixelColor(10, 45), QColor(50, 50, 50));
    EXPECT_EQ(image.pixelColor(30, 45), QColor(50, 50, 50));
    EXPECT_EQ(image.pixelColor(50, 45), QColor(100, 100, 100));
}

// StretchDIB decodes the whole bitmap however small the target: 200 records of large
// run-length bitmaps drawn into one pixel each took 42 s. Four bitmaps of 16 million pixels
// are decoded, the fifth is beyond the limit and not drawn.
TEST(WmfPlayerTest, bitmaps_beyond_the_pixels_left_to_decode_are_not_drawn)
{
    const QSize bitmapSize(4000, 4000);
    const QImage image = playWithoutPen([&](WmfPlayer& player) {
        for (int i = 0; i < 5; ++i) {
            const QByteArray dib = HostileBitmaps::rle8Dib(bitmapSize, quint8(40 * i));
            player.play({WmfFunction::StretchDib,
                         words({0x0020, 0x00CC, 0, 4000, 4000, 0, 0, 100, 100, 100, 100 + 200 * i}) + dib});
        }
    });

    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const QColor expected = i < 4 ? QColor(40 * i, 40 * i, 40 * i) : QColor(Qt::white);
        EXPECT_EQ(image.pixelColor(15 + 20 * i, 15), expected);
    }
}

// A record that keeps its parameters (a WmfRecord only looks at them).
struct OwnRecord {
    quint16 function;
    QByteArray params;
};

// Plays `records` onto a white target of 480 x 360 pixels showing 1200 x 900 units, with blue
// text; returns the box of the blue pixels and, in `image`, what was drawn.
QRect blueBox(const std::vector<OwnRecord>& records, QImage* drawn = nullptr)
{
    QImage image(kTarget * 4, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        WmfPlayer player(painter, kWindow, QSizeF(image.size()), 1);
        player.play({WmfFunction::SetTextColor, words({0, 255})});
        for (const OwnRecord& record : records)
            player.play({record.function, record.params});
    }
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            if (colour.blue() > 200 && colour.red() < 100 && colour.green() < 100)
                box |= QRect(x, y, 1, 1);
        }
    }
    if (drawn)
        *drawn = image;
    return box;
}

// A font of the given height in logical units (-100: characters 40 pixels high) and escapement.
OwnRecord font(int height, int escapement = 0)
{
    return {WmfFunction::CreateFontIndirect,
            words({height, 0, escapement, escapement, 400}) + QByteArray(8, '\0') + QByteArray("Nimbus Sans\0", 12)};
}

// "HH" at (500, 250) units, (200, 100) in pixels.
OwnRecord textOutHH()
{
    return {WmfFunction::TextOut, words({2}) + "HH" + words({250, 500})};
}

// The reference point is (200, 100) in pixels; "HH" in a 40-pixel font is about 60 pixels wide,
// its capitals about 30 high.
TEST(WmfPlayerTest, text_is_drawn_in_its_colour_where_the_alignment_puts_it)
{
    const OwnRecord select{WmfFunction::SelectObject, words({0})};
    const OwnRecord transparent{WmfFunction::SetBkMode, words({1})};
    const auto align = [](int flags) { return OwnRecord{WmfFunction::SetTextAlign, words({flags})}; };
    const struct {
        const char* name;
        std::vector<OwnRecord> records;
        std::function<bool(const QRect&)> placed;
    } cases[] = {
        {"top left, the default",
         {font(-100), select, transparent, textOutHH()},
         [](const QRect& box) { return std::abs(box.left() - 200) < 8 && box.top() >= 100 && box.top() < 115; }},
        {"baseline",
         {font(-100), select, transparent, align(24), textOutHH()},
         [](const QRect& box) { return std::abs(box.bottom() - 100) < 3 && box.top() < 80; }},
        {"right, bottom",
         {font(-100), select, transparent, align(2 | 8), textOutHH()},
         [](const QRect& box) { return std::abs(box.right() - 200) < 8 && box.bottom() < 100; }},
        {"centred",
         {font(-100), select, transparent, align(6), textOutHH()},
         [](const QRect& box) { return std::abs(box.center().x() - 200) < 6; }},
        // A quarter turn counter-clockwise: the line runs upwards from the reference point.
        {"escapement of 90 degrees",
         {font(-100, 900), select, transparent, textOutHH()},
         [](const QRect& box) { return box.height() > box.width() && box.bottom() <= 110 && box.left() >= 100; }},
        {"cell height: smaller characters",
         {font(100), select, transparent, textOutHH()},
         [](const QRect& box) { return box.height() < 30 && box.height() > 15; }},
        // Advances of 100 units (40 pixels) from character to character.
        {"advances given",
         {font(-100),
          select,
          transparent,
          {WmfFunction::ExtTextOut, words({250, 500, 2, 0}) + "II" + words({100, 100})}},
         [](const QRect& box) { return box.width() > 40 && box.width() < 52; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QRect box = blueBox(c.records);
        ASSERT_FALSE(box.isEmpty());
        EXPECT_TRUE(c.placed(box)) << box.x() << ", " << box.y() << ", " << box.width() << " x " << box.height();
    }
}

// A device context fills the text's cell with the background colour unless told otherwise.
TEST(WmfPlayerTest, text_cells_are_filled_with_the_background_colour_when_opaque)
{
    const OwnRecord yellow{WmfFunction::SetBkColor, words({0xFFFF, 0})};
    for (const bool opaque : {true, false}) {
        SCOPED_TRACE(opaque);
        QImage image;
        blueBox({font(-100),
                 {WmfFunction::SelectObject, words({0})},
                 yellow,
                 {WmfFunction::SetBkMode, words({opaque ? 2 : 1})},
                 textOutHH()},
                &image);
        // Between the two letters, inside the cell.
        EXPECT_EQ(image.pixelColor(230, 120), opaque ? QColor(Qt::yellow) : QColor(Qt::white));
        EXPECT_EQ(image.pixelColor(200, 300), QColor(Qt::white));
    }
}

} // namespace
