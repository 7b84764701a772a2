// SPDX-License-Identifier: GPL-2.0-or-later
#include "layout/PagePreview.h"

#include <QPaintEngine>
#include <QPainter>
#include <qdrawutil.h>

#include <cmath>

#include "core/layout/CutMarks.h"
#include "core/layout/PageGeometry.h"
#include "core/print/PreviewFrames.h"
#include "core/units/Units.h"

namespace {

// Picture1's place and size in the form before the first layout.
constexpr TwipsRect kDesignGeometry{120, 600, 2055, 4215};

// Where the frames stand in the form; the first arrangement overwrites it.
constexpr std::array<TwipsRect, PagePreview::kSlotCount> kFrameDesignRects{{
    {120, 120, 495, 495},
    {720, 120, 495, 495},
    {120, 720, 495, 495},
    {720, 720, 495, 495},
}};

// Where a frame's picture lands, in device pixels: its rectangle in twips within the frame,
// scaled so that the frame's exact twips fill its rounded pixel box (a stretched picture
// leaves no stripe of background at the right or bottom edge), edges rounded to whole pixels.
QRect pictureDevicePixels(const QRect& box, const SlotFrame& frame, double pixelRatio)
{
    const double scaleX = box.width() / frame.width();
    const double scaleY = box.height() / frame.height();
    const QRectF& picture = frame.pictureRect();
    const auto devicePixel = [pixelRatio](double logical) { return int(std::lround(logical * pixelRatio)); };
    const int left = devicePixel(box.left() + picture.left() * scaleX);
    const int top = devicePixel(box.top() + picture.top() * scaleY);
    const int right = devicePixel(box.left() + picture.right() * scaleX);
    const int bottom = devicePixel(box.top() + picture.bottom() * scaleY);
    return QRect(left, top, std::max(0, right - left), std::max(0, bottom - top));
}

// A mark's end in whole pixels, rounded like the frame's edges (TwipsRect::toPixels).
QPoint toPixels(const QPointF& twips)
{
    return QPoint(int(std::lround(Units::twipsToPixels(twips.x()))), int(std::lround(Units::twipsToPixels(twips.y()))));
}

} // namespace

PagePreview::PagePreview(QWidget* parent)
    : QWidget(parent)
{
    for (int k = 1; k <= kSlotCount; ++k) {
        auto* frame
            = new SlotFrame(QStringLiteral("Picture%1").arg(k + 4), kFrameDesignRects.at(std::size_t(k - 1)), this);
        connect(frame, &SlotFrame::changed, this, qOverload<>(&QWidget::update));
        m_frames.at(std::size_t(k - 1)) = frame;
    }
    setTwipsGeometry(kDesignGeometry);
}

void PagePreview::setTwipsGeometry(const TwipsRect& geometry)
{
    m_geometry = geometry;
    setGeometry(geometry.toPixels());
}

SlotFrame* PagePreview::slotFrame(int k) const
{
    return m_frames.at(std::size_t(k - 1));
}

void PagePreview::placeSlotFrame(int k, double widthCm, double heightCm, double leftCm, double topCm)
{
    setSlotFrameRect(k, PageGeometry::toPreviewTwips({leftCm, topCm, widthCm, heightCm}, outerWidth(), outerHeight()));
}

void PagePreview::setSlotFrameRect(int k, const TwipsRect& rect)
{
    // Size before place, as the frame's four properties are set one by one.
    SlotFrame* frame = slotFrame(k);
    frame->setWidth(rect.width);
    frame->setHeight(rect.height);
    frame->setLeft(rect.left);
    frame->setTop(rect.top);
}

void PagePreview::resetSlotFrames()
{
    for (SlotFrame* frame : m_frames)
        frame->setVisible(false);
    for (SlotFrame* frame : m_frames) {
        frame->setWidth(0);
        frame->setHeight(0);
        frame->setLeft(0);
        frame->setTop(0);
    }
    for (SlotFrame* frame : m_frames)
        frame->setVisible(true);
}

void PagePreview::hideSlotFrame(int k)
{
    slotFrame(k)->setVisible(false);
}

void PagePreview::applyArrangement(const Arrangement& arrangement)
{
    resetSlotFrames();
    const PreviewFrames placed = PreviewFrames::fromArrangement(arrangement, outerWidth(), outerHeight());
    for (int k = 1; k <= kSlotCount; ++k) {
        const SlotOutcome outcome = arrangement.slot(k).outcome;
        if (outcome == SlotOutcome::Placed)
            setSlotFrameRect(k, placed.frame(k));
        else if (outcome == SlotOutcome::Dropped)
            hideSlotFrame(k);
    }
}

void PagePreview::clearFramePictures()
{
    for (SlotFrame* frame : m_frames)
        frame->clearDrawing();
}

void PagePreview::setFramePicture(int k, const QImage& picture, const QRectF& twipsRect)
{
    slotFrame(k)->setDrawing(picture, twipsRect);
}

const QImage& PagePreview::paintedCopy(int k) const
{
    return m_copies.at(std::size_t(k - 1)).current();
}

void PagePreview::setFrameCutMarks(int k, bool shown)
{
    slotFrame(k)->setCutMarks(shown);
}

void PagePreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const QRect inner = rect().adjusted(kBorderPixels, kBorderPixels, -kBorderPixels, -kBorderPixels);
    painter.setClipRect(inner);
    const double pixelRatio = painter.paintEngine()->paintDevice()->devicePixelRatioF();
    for (int k = 1; k <= kSlotCount; ++k) {
        const SlotFrame* frame = slotFrame(k);
        if (!frame->isVisible())
            continue;
        const QRect box = frame->rect().toPixels().translated(inner.topLeft());
        if (box.isEmpty())
            continue;
        painter.save();
        painter.setClipRect(box, Qt::IntersectClip);
        painter.fillRect(box, palette().color(QPalette::Base));
        if (frame->hasDrawing() && frame->width() > 0 && frame->height() > 0) {
            const QRect target = pictureDevicePixels(box, *frame, pixelRatio);
            const QImage& copy = m_copies.at(std::size_t(k - 1)).of(frame->picture(), target.size());
            if (!copy.isNull())
                painter.drawImage(QRectF(QPointF(target.topLeft()) / pixelRatio, QSizeF(target.size()) / pixelRatio),
                                  copy);
        }
        painter.restore();
    }
    for (const SlotFrame* frame : m_frames) {
        if (frame->isVisible() && frame->hasCutMarks())
            paintCutMarks(painter, inner, *frame);
    }
    painter.setClipping(false);
    qDrawWinPanel(&painter, rect(), palette(), true);
}

void PagePreview::paintCutMarks(QPainter& painter, const QRect& inner, const SlotFrame& frame) const
{
    // Marks may reach over a neighbour's picture, as on paper, but never into their own frame.
    const QRect box = frame.rect().toPixels().translated(inner.topLeft());
    painter.save();
    painter.setClipRegion(QRegion(inner).subtracted(QRegion(box)));
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::black, 0));
    for (const QLineF& mark : PaperPlacement::cutMarksInPreview(frame.rect(), outerWidth(), outerHeight())) {
        const QPoint from = toPixels(mark.p1()) + inner.topLeft();
        QPoint to = toPixels(mark.p2()) + inner.topLeft();
        // However small the preview, a mark keeps at least one pixel beyond the corner.
        if (to == from)
            to += QPoint(mark.dx() > 0 ? 1 : mark.dx() < 0 ? -1 : 0, mark.dy() > 0 ? 1 : mark.dy() < 0 ? -1 : 0);
        painter.drawLine(from, to);
    }
    painter.restore();
}
