// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QImage>
#include <QRectF>
#include <QWidget>

class QPainter;

#include <array>

#include "core/layout/Arrangement.h"
#include "core/layout/ScaledCopy.h"
#include "core/layout/SlotFrame.h"
#include "core/units/TwipsRect.h"

// The page preview Picture1: a white box with a sunken border standing for the A4 page, with
// the four slot frames Picture5 … Picture8 inside it. Its outer size in twips (P1W × P1H) is
// kept exactly as set; the frames count from the inner area, 2 pixels in from each side.
// Everything is converted to pixels only when painted. The frames are owned as QObject
// children and found by their object names. Each frame's picture is painted from a copy
// scaled to the pixels it covers, made at the first paint that needs it and kept while the
// picture and that size stay the same, so repainting and re-arranging alike cost a copy of
// pixels.
class PagePreview : public QWidget {
    Q_OBJECT

public:
    static constexpr int kSlotCount = 4;
    static constexpr int kBorderPixels = 2;

    explicit PagePreview(QWidget* parent = nullptr);

    // Place and outer size in the parent, in twips; the widget follows, rounded to pixels.
    void setTwipsGeometry(const TwipsRect& geometry);
    const TwipsRect& twipsGeometry() const { return m_geometry; }
    double outerWidth() const { return m_geometry.width; }   // P1W
    double outerHeight() const { return m_geometry.height; } // P1H

    // The frame of slot k, 1 to 4.
    SlotFrame* slotFrame(int k) const;

    // Places slot k's frame at a rectangle given in centimetres of the page.
    void placeSlotFrame(int k, double widthCm, double heightCm, double leftCm, double topCm);
    // Collapses all four frames to zero rectangles and shows them.
    void resetSlotFrames();
    void hideSlotFrame(int k);
    // Sets slot k's frame to a rectangle in twips from the inner corner.
    void setSlotFrameRect(int k, const TwipsRect& rect);
    // Resets the frames, then places or hides each one as the arrangement says.
    void applyArrangement(const Arrangement& arrangement);

    // The frames' drawings: picture k scaled into a rectangle in twips within its frame, and
    // the cut marks at the corners of frame k, drawn over all pictures as on paper.
    void clearFramePictures();
    void setFramePicture(int k, const QImage& picture, const QRectF& twipsRect);
    // The scaled copy slot k's picture was last painted from (null before its first paint).
    const QImage& paintedCopy(int k) const;
    void setFrameCutMarks(int k, bool shown);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintCutMarks(QPainter& painter, const QRect& inner, const SlotFrame& frame) const;

    TwipsRect m_geometry;
    std::array<SlotFrame*, kSlotCount> m_frames{};
    std::array<ScaledCopy, kSlotCount> m_copies;
};
