// SPDX-License-Identifier: GPL-2.0-or-later
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "platform/pictures/WmfBudget.h"

namespace {

// A target of 120 x 90 pixels showing 1200 x 900 logical units: ten units make a pixel.
class WmfBudgetTest : public ::testing::Test {
protected:
    WmfBudgetTest()
        : m_image(120, 90, QImage::Format_RGB32)
        , m_painter(&m_image)
    {
        m_painter.scale(0.1, 0.1);
    }

    QImage m_image;
    QPainter m_painter;
};

TEST_F(WmfBudgetTest, drawing_costs_the_device_pixels_covered_with_a_pixel_of_margin)
{
    const WmfBudget budget(m_painter, QSizeF(120, 90));
    m_painter.setPen(Qt::NoPen);
    const struct {
        const char* name;
        QRectF logical;
        double area;
    } cases[] = {
        {"10 x 10 pixels", QRectF(100, 100, 100, 100), 12 * 12},
        {"half outside the target", QRectF(-50, 0, 100, 100), 6 * 11},
        {"wholly outside: still one pixel", QRectF(5000, 5000, 10, 10), 1},
        {"larger than the target: the target", QRectF(-9000, -9000, 30000, 30000), 120 * 90},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(budget.deviceArea(c.logical), c.area);
        EXPECT_DOUBLE_EQ(budget.outlinedArea(c.logical), c.area);
    }
    // A pen 100 units (ten pixels) wide reaches ten pixels further on each side.
    m_painter.setPen(QPen(Qt::black, 100));
    EXPECT_DOUBLE_EQ(budget.outlinedArea(QRectF(300, 300, 100, 100)), 32 * 32);
    EXPECT_DOUBLE_EQ(budget.devicePenWidth(), 10);
}

TEST_F(WmfBudgetTest, text_costs_its_box_and_each_glyph)
{
    const WmfBudget budget(m_painter, QSizeF(120, 90));
    EXPECT_GT(budget.textWork(QRectF(0, 0, 10, 10), 100), budget.textWork(QRectF(0, 0, 10, 10), 1) * 50);
    EXPECT_GT(budget.textWork(QRectF(0, 0, 100, 80), 1), budget.textWork(QRectF(0, 0, 10, 10), 1));
}

TEST_F(WmfBudgetTest, spending_stops_for_good_once_the_budget_is_gone)
{
    WmfBudget budget(m_painter, QSizeF(120, 90));
    const double whole = 10000.0 * 120 * 90;
    EXPECT_TRUE(budget.spend(whole - 10));
    EXPECT_FALSE(budget.spend(20));
    EXPECT_FALSE(budget.spend(1));
}

// A drawing read again for printing at 300 pixels per inch may take no more work than the
// largest picture a slot holds: its budget stops growing with the target at 1200 x 1200.
TEST_F(WmfBudgetTest, a_target_beyond_a_slot_picture_gets_the_budget_of_the_largest_one)
{
    const double largest = 10000.0 * 1200 * 1200;
    for (const QSizeF viewport : {QSizeF(1200, 1200), QSizeF(3154, 2126), QSizeF(30000, 20000)}) {
        SCOPED_TRACE(viewport.width());
        WmfBudget budget(m_painter, viewport);
        EXPECT_TRUE(budget.spend(largest - 10));
        EXPECT_FALSE(budget.spend(20));
    }
}

// Decoding does not get cheaper with a smaller target: its limit is the same for every size.
TEST_F(WmfBudgetTest, decoded_pixels_and_kept_pattern_bytes_have_limits_of_their_own)
{
    for (const QSizeF viewport : {QSizeF(120, 90), QSizeF(1200, 900)}) {
        SCOPED_TRACE(viewport.width());
        WmfBudget budget(m_painter, viewport);
        const qint64 mega = 1024 * 1024;
        EXPECT_TRUE(budget.decode(40 * mega));
        EXPECT_FALSE(budget.decode(40 * mega)) << "nothing is taken when it does not fit";
        EXPECT_TRUE(budget.decode(24 * mega));
        EXPECT_FALSE(budget.decode(1));

        EXPECT_TRUE(budget.keep(48 * mega));
        EXPECT_FALSE(budget.keep(32 * mega));
        budget.giveBack(16 * mega);
        EXPECT_TRUE(budget.keep(32 * mega));
        EXPECT_FALSE(budget.keep(1));
    }
}

} // namespace
