// SPDX-License-Identifier: GPL-2.0-or-later
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <gtest/gtest.h>

#include <functional>

#include "QtPrinting.h"
#include "platform/pictures/BoundedPainting.h"

namespace {

// Every test image is this size, so direct and bounded painting can be compared pixel by pixel.
const QSize kTarget(200, 150);

// A drawing using what Qt Svg uses: transforms, clips, saved states, pens, brushes, paths,
// ellipses, lines, polygons, images and text.
void drawSample(QPainter& painter)
{
    // Antialiasing, a clip, a save and restore, opacity and text cover the paths a bounded device
    // must forward faithfully for the images to match exactly.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRect(0, 0, 200, 150), QColor(240, 240, 200));
    painter.save();
    painter.translate(20, 10);
    painter.scale(2, 1.5);
    painter.setClipRect(QRectF(0, 0, 60, 60));
    painter.setPen(QPen(Qt::darkGreen, 3));
    painter.setBrush(QColor(200, 40, 40));
    painter.drawEllipse(QRectF(10, 10, 80, 50));
    painter.restore();
    QPainterPath path;
    path.moveTo(10, 140);
    path.cubicTo(60, 60, 120, 160, 190, 100);
    painter.setPen(QPen(Qt::blue, 4, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.setPen(Qt::black);
    painter.drawLine(QLineF(0, 0, 200, 150));
    painter.setBrush(QBrush(Qt::magenta, Qt::DiagCrossPattern));
    painter.drawPolygon(QPolygonF({QPointF(150, 10), QPointF(190, 60), QPointF(120, 60)}));
    QImage tile(8, 8, QImage::Format_RGB32);
    tile.fill(Qt::cyan);
    painter.setOpacity(0.5);
    painter.drawImage(QRectF(100, 80, 40, 30), tile);
    painter.setOpacity(1);
    painter.setFont(QFont(QStringLiteral("Nimbus Sans"), 14));
    painter.drawText(QPointF(20, 130), QStringLiteral("Größe"));
}

QImage paintedDirectly(const std::function<void(QPainter&)>& draw)
{
    QImage image(kTarget, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    draw(painter);
    return image;
}

// The counts are read after end(), so every call has been tallied, and before the inner block ends
// the device's lifetime, so `image` is returned only after the device is gone.
QImage paintedBounded(const std::function<void(QPainter&)>& draw, double budget, int* drawn = nullptr,
                      int* dropped = nullptr)
{
    QImage image(kTarget, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        BoundedPainting bounded(image, budget);
        QPainter painter(&bounded);
        draw(painter);
        painter.end();
        if (drawn)
            *drawn = bounded.callsDrawn();
        if (dropped)
            *dropped = bounded.callsDropped();
    }
    return image;
}

TEST(BoundedPaintingTest, within_its_budget_paints_exactly_what_a_painter_on_the_image_paints)
{
    // Starts at -1 so that a count never written fails the check instead of passing as zero.
    int dropped = -1;
    const QImage bounded = paintedBounded(drawSample, BoundedPainting::kDefaultBudget, nullptr, &dropped);
    EXPECT_EQ(dropped, 0);
    EXPECT_EQ(bounded, paintedDirectly(drawSample));
}

// Each call costs its fixed part and the device pixels it covers; once a call would overspend,
// it and every later one are dropped, also cheap ones.
TEST(BoundedPaintingTest, drops_every_call_from_the_first_that_overspends)
{
    // A full-target fill costs its fixed part plus at most 202 x 152 pixels. With a budget of 3.5
    // such fills, three fit and the fourth would reach 4, so it and the six after it are dropped,
    // plus the small blue rectangle: 7 + 1 = 8.
    const double wholeTarget = BoundedPainting::kCallCost + 202.0 * 152.0; // a pixel of margin
    int drawn = 0;
    int dropped = 0;
    const QImage image = paintedBounded(
        [](QPainter& painter) {
            painter.setPen(Qt::NoPen);
            for (int i = 0; i < 10; ++i) {
                painter.setBrush(QColor(i * 20, 0, 0));
                painter.drawRect(QRect(QPoint(0, 0), kTarget)); // the whole target
            }
            painter.setBrush(Qt::blue);
            painter.drawRect(QRect(0, 0, 2, 2)); // cheap, but after the budget ran out
        },
        3.5 * wholeTarget, &drawn, &dropped);

    EXPECT_EQ(drawn, 3);
    EXPECT_EQ(dropped, 8);
    // The third fill, i = 2, is the last drawn, so red 40 covers the whole image, including the
    // corner the dropped blue square would have painted.
    EXPECT_EQ(image.pixelColor(100, 75), QColor(40, 0, 0));
    EXPECT_EQ(image.pixelColor(0, 0), QColor(40, 0, 0));
}

TEST(BoundedPaintingTest, a_call_costs_only_what_lies_on_the_image)
{
    int drawn = 0;
    paintedBounded(
        [](QPainter& painter) {
            for (int i = 0; i < 50; ++i)
                painter.drawRect(QRect(-100000, -100000, 99000, 99000)); // far outside
        },
        50 * BoundedPainting::kCallCost + 10, &drawn);
    EXPECT_EQ(drawn, 50);
}

} // namespace
