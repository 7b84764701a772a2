// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QObject>

#include "core/layout/Arrangement.h"
#include "core/layout/PictureCopy.h"
#include "core/layout/SlotTable.h"

// The page being composed: the four slots with their pictures, the slot the user works on,
// the codes of the notice and of the progress line the small windows show, and the page's
// arrangement. Only the operations below change it, and each one announces what it changed,
// so the windows read the page and listen. The main window owns the program's one page and
// keeps the names the other windows use (`slots`, `aktuellesbild`, `fehler`, `Status`,
// `ImageList1`, `ImageList2`) as read-only views into it.
class ComposedPage : public QObject {
    Q_OBJECT

public:
    static constexpr int kSlotCount = SlotTable::kSlotCount;

    explicit ComposedPage(QObject* parent = nullptr);

    const SlotTable& slotTable() const { return m_slots; }
    const ImageSlot& slot(int k) const { return m_slots.slot(k); }
    // The slot the user works on, 1 … 4.
    const int& currentSlot() const { return m_current; }
    // The notice the message window shows: a MessageCode.
    const int& message() const { return m_message; }
    // The title line the progress window shows: a ProgressTitle.
    const int& progress() const { return m_progress; }
    // The arrangement as arrange() last made it.
    const Arrangement& arrangement() const { return m_arrangement; }

    // The user goes to slot k.
    void moveTo(int k);
    // A picture and its turned copy go into slot k, in place of the pictures it had.
    void takePicture(int k, const QString& source, const Picture& picture, const Picture& turned);
    // Slot k's picture leaves the page; the filled slots after it move up (SlotTable::discard).
    void discard(int k);
    // Slot k's check boxes and formats as the user set them.
    void setOptions(int k, const SlotOptions& options);
    // Slot k, when it has no picture (any more), gives up what the image lists still hold for it.
    void releasePicturesOfEmptySlot(int k);
    // Slot k takes print format `format` (1 … 9, 0 for none) by the user's choice. A frame of
    // another shape shows the middle of the picture again.
    void chooseFormat(int k, int format);
    // The user drags slot k's picture in its filled frame of size `frame`, where `copy` is
    // drawn, by `drag` (fractions of the frame, CropToFill::dragged); the arrow keys step it.
    void dragCrop(int k, PictureCopy copy, const QSizeF& frame, const QPointF& drag);
    // Slot k's filled frame shows the middle of its picture again.
    void centreCrop(int k);
    // Arranges the page from the slots as they are now; a slot the page has no room for loses
    // its source.
    const Arrangement& arrange();
    void setMessage(int code);
    void setProgress(int title);

    // Whether pictures are turned by their shape (TurningRule.h) when they come into a slot and
    // when a slot's format is chosen; otherwise the rotate tick is the user's alone.
    bool turnsPicturesByShape() const { return m_turnByShape; }
    void setTurnsPicturesByShape(bool on) { m_turnByShape = on; }

Q_SIGNALS:
    void currentSlotChanged(int k);
    // Slot k's record or its pictures changed.
    void slotChanged(int k);
    // The turning rule set slot k's rotate tick.
    void slotTurned(int k);
    void arranged();
    void messageChanged(int code);
    void progressChanged(int title);

private:
    void turnByShape(int k);
    void setCropOffset(int k, const QPointF& offset);

    SlotTable m_slots;
    int m_current = 1;
    int m_message = 0;
    int m_progress = 0;
    Arrangement m_arrangement;
    bool m_turnByShape = false;
};
