// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QImage>
#include <QPaintDevice>

#include <memory>

class BoundedPaintEngine;

// A paint device that passes drawing on to an image only while the drawing's cost fits a
// budget, for drawing code that cannot be stopped halfway (Qt Svg rendering a converted
// metafile). Each call costs a fixed amount (setting it up takes tens of microseconds whatever
// its size) plus the device pixels of its bounds, grown by the pen's width and clipped to the
// image. Once a call would overspend the budget, it and every later call are dropped.
//
// Paint on the device with a QPainter as on the image; the image must outlive the painting.
class BoundedPainting : public QPaintDevice {
public:
    // A budget of about two seconds of painting.
    static constexpr double kDefaultBudget = 9.0e8;
    // Budget pixels a call costs besides its area.
    static constexpr double kCallCost = 16000;

    explicit BoundedPainting(QImage& target, double budget = kDefaultBudget);
    ~BoundedPainting() override;
    BoundedPainting(const BoundedPainting&) = delete;
    BoundedPainting& operator=(const BoundedPainting&) = delete;

    QPaintEngine* paintEngine() const override;

    int callsDrawn() const;
    int callsDropped() const;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QImage& m_target;
    std::unique_ptr<BoundedPaintEngine> m_engine;
};
