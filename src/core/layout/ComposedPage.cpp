// SPDX-License-Identifier: GPL-2.0-or-later
#include "core/layout/ComposedPage.h"

#include "core/layout/CropToFill.h"
#include "core/layout/PrintFormat.h"
#include "core/layout/TurningRule.h"

namespace {

// Whether two formats' frames have the same proportions, whichever way they lie on the page.
bool sameShape(int format, int other)
{
    // A zero format, meaning none chosen, matches only another zero.
    if (format == 0 || other == 0)
        return format == other;
    // Short side over long side, so an upright and a turned frame give the same value: 10 × 15 and
    // 15 × 10 both give 10 / 15 ≈ 0.667.
    const auto shape = [](int number) {
        const PrintFormat::Info& info = PrintFormat::info(number);
        return std::min(info.widthCm, info.heightCm) / std::max(info.widthCm, info.heightCm);
    };
    return qFuzzyCompare(shape(format), shape(other));
}

} // namespace

ComposedPage::ComposedPage(QObject* parent)
    : QObject(parent)
{
}

void ComposedPage::moveTo(int k)
{
    // Moving to the slot that is already current sends no signal.
    if (k == m_current)
        return;
    m_current = k;
    Q_EMIT currentSlotChanged(k);
}

void ComposedPage::takePicture(int k, const QString& source, const Picture& picture, const Picture& turned)
{
    m_slots.takePicture(k, source, picture, turned);
    // Sent before turnByShape, which may change the rotation and then send a second slotChanged
    // and slotTurned.
    Q_EMIT slotChanged(k);
    turnByShape(k);
}

void ComposedPage::discard(int k)
{
    m_slots.discard(k);
    // The slots after k moved up with their pictures.
    for (int j = k; j <= kSlotCount; ++j)
        Q_EMIT slotChanged(j);
}

void ComposedPage::setOptions(int k, const SlotOptions& options)
{
    // Unchanged options send nothing, so chooseFormat and turnByShape stay silent when nothing
    // moved.
    if (m_slots.slot(k).options() == options)
        return;
    m_slots.setOptions(k, options);
    Q_EMIT slotChanged(k);
}

void ComposedPage::chooseFormat(int k, int format)
{
    // The crop offset is centred only when the new frame's proportions differ from the old one's;
    // a format of the same shape, even turned, keeps the offset.
    if (!sameShape(m_slots.slot(k).chosenFormat(), format))
        centreCrop(k);
    SlotOptions options = m_slots.slot(k).options();
    options.formats = SlotOptions::onlyFormat(format);
    setOptions(k, options);
    // Turned after the format is stored, because the rotation depends on the chosen format and on
    // the slot's drawing group in the current arrangement inputs.
    turnByShape(k);
}

void ComposedPage::turnByShape(int k)
{
    const Picture* picture = m_slots.picture(k);
    // Nothing is turned when turning by shape is off or the slot holds no picture.
    if (!m_turnByShape || !picture)
        return;
    const ImageSlot& slot = m_slots.slot(k);
    const std::optional<std::uint8_t> rotate
        = rotateForFrame(picture->himetric, slot.chosenFormat(), drawingGroup(m_slots.arrangementInputs(), k));
    // When rotateForFrame gives no rotation, or the slot already has that rotation, nothing
    // changes and slotTurned is not sent.
    if (!rotate || *rotate == slot.rotate)
        return;
    SlotOptions options = slot.options();
    options.rotate = *rotate;
    setOptions(k, options);
    Q_EMIT slotTurned(k);
}

void ComposedPage::dragCrop(int k, PictureCopy copy, const QSizeF& frame, const QPointF& drag)
{
    // The offset is worked out on the copy that the frame shows, turned or loaded; a slot without
    // that copy ignores the drag.
    const Picture* picture = copy == PictureCopy::Turned ? m_slots.turnedPicture(k) : m_slots.picture(k);
    if (!picture)
        return;
    setCropOffset(k,
                  CropToFill::draggedOnLoaded(copy == PictureCopy::Turned, wholeHimetric(picture->himetric), frame,
                                              m_slots.slot(k).cropOffset, drag));
}

void ComposedPage::centreCrop(int k)
{
    // A zero offset is the centred crop.
    setCropOffset(k, QPointF());
}

void ComposedPage::setCropOffset(int k, const QPointF& offset)
{
    if (m_slots.slot(k).cropOffset == offset)
        return;
    m_slots.setCropOffset(k, offset);
    Q_EMIT slotChanged(k);
}

void ComposedPage::releasePicturesOfEmptySlot(int k)
{
    const int loaded = m_slots.loadedPictures().count();
    const int turned = m_slots.turnedPictures().count();
    m_slots.releasePicturesOfEmptySlot(k);
    // Only the counts of loaded and turned pictures are compared, so slotChanged goes out only
    // when the release actually removed a picture.
    if (m_slots.loadedPictures().count() != loaded || m_slots.turnedPictures().count() != turned)
        Q_EMIT slotChanged(k);
}

const Arrangement& ComposedPage::arrange()
{
    // Kept so that each slot can be compared afterwards: dropFromPage may change the slots that
    // the arrangement dropped.
    const SlotTable::Records before = m_slots.records();
    m_arrangement = arrangePage(m_slots.arrangementInputs());
    m_slots.dropFromPage(m_arrangement);
    for (int k = 1; k <= kSlotCount; ++k)
        if (before[std::size_t(k)] != m_slots.slot(k))
            Q_EMIT slotChanged(k);
    // Sent after every slotChanged, so its listeners see the slots as they now are.
    Q_EMIT arranged();
    return m_arrangement;
}

void ComposedPage::setMessage(int code)
{
    if (code == m_message)
        return;
    m_message = code;
    Q_EMIT messageChanged(code);
}

void ComposedPage::setProgress(int title)
{
    // A repeated title sends no signal.
    if (title == m_progress)
        return;
    m_progress = title;
    Q_EMIT progressChanged(title);
}
