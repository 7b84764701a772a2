// SPDX-License-Identifier: GPL-2.0-or-later
#include "core/layout/Arrangement.h"

#include "core/layout/PrintFormat.h"

namespace {

using PageGeometry::CmRect;
using namespace PrintFormat;

// Left edges of upright frames: 7 and 9 cm frames keep 1 cm at the edges and between them,
// two 10 cm frames keep 0.5 cm at the edges and touch in the middle.
double leftColumn(double width)
{
    return width == 10 ? 0.5 : 1;
}
double rightColumn(double width)
{
    return width == 10 ? 10.5 : 11;
}

class Arranger {
public:
    explicit Arranger(const std::array<SlotInput, 4>& inputs)
    {
        for (int k = 1; k <= 4; ++k) {
            const SlotInput& s = inputs.at(std::size_t(k - 1));
            if (s.hasPicture && s.format != 0)
                m_result.slot(k).group = isLarge(s.format) ? DrawingGroup::Across : DrawingGroup::Upright;
        }
        // Only the leading run of filled slots takes part; the rest count as not filled.
        for (int k = 1; k <= 4; ++k) {
            const SlotInput& s = inputs.at(std::size_t(k - 1));
            if (!s.hasPicture || s.format == 0)
                break;
            m_formats.at(std::size_t(k - 1)) = s.format;
        }
    }

    Arrangement run()
    {
        if (format(1) == 0)
            return m_result;
        if (small(1))
            slotOneSmall();
        else
            slotOneLarge();
        return m_result;
    }

private:
    // The format of slot k when it is filled (and every slot before it is), else 0.
    int format(int k) const { return m_formats.at(std::size_t(k - 1)); }
    bool small(int k) const { return format(k) != 0 && isSmall(format(k)); }
    bool large(int k) const { return format(k) != 0 && isLarge(format(k)); }
    double w(int k) const { return info(format(k)).widthCm; }
    double h(int k) const { return info(format(k)).heightCm; }

    void place(int k, double width, double height, double left, double top)
    {
        m_result.slot(k).outcome = SlotOutcome::Placed;
        m_result.slot(k).rect = CmRect{left, top, width, height};
    }
    void place(int k, double left, double top) { place(k, w(k), h(k), left, top); }
    // "7cm x 10cm" turned across the bottom band of the page.
    void placeAcross7x10(int k)
    {
        place(k, 10, 7, 1.5, 21.5);
        m_result.slot(k).group = DrawingGroup::Across;
    }
    void drop(int k) { m_result.slot(k).outcome = SlotOutcome::Dropped; }

    void slotOneSmall()
    {
        place(1, leftColumn(w(1)), 1);
        if (small(2)) {
            place(2, rightColumn(w(2)), 1);
            if (small(3)) {
                place(3, leftColumn(w(3)), h(1) + 2);
                if (small(4)) {
                    const bool e1
                        = format(2) == k9x9 && format(3) == k7x10 && (format(4) == k10x10 || format(4) == k10x13);
                    place(4, e1 ? 11 : rightColumn(w(4)), h(2) + 2);
                }
                // A large slot 4 stays frameless.
            } else if (large(3)) {
                m_result.slot(1).rect.left = 0.5;
                place(3, 1, 14.5);
                drop(4);
            }
        } else if (large(2)) {
            place(2, 1, 14.5);
            if (format(1) == k7x10 && format(2) == k10x15 && format(3) == k10x15) { // X1
                place(2, 1.5, 1);
                place(3, 1.5, 11.5);
                placeAcross7x10(1);
                drop(4);
            } else if (small(3)) {
                place(3, rightColumn(w(3)), 1);
                drop(4);
            }
            // A large slot 3 leaves slots 3 and 4 frameless.
        }
    }

    void slotOneLarge()
    {
        place(1, 1.5, 1);
        if (small(2)) {
            place(2, w(2) == 10 ? 0.5 : 1.5, 15);
            if (format(1) == k10x15 && format(2) == k7x10 && format(3) == k10x15) { // X2
                placeAcross7x10(2);
                place(3, 1.5, 11.5);
                drop(4);
            } else if (small(3)) {
                const bool e2 = format(1) == k13x18 && format(2) == k9x13 && format(3) == k9x9;
                place(3, e2 ? 11 : format(2) == k7x10 ? 10 : 10.5, 15);
                drop(4);
            }
            // A large slot 3 leaves slots 3 and 4 frameless.
        } else if (large(2)) {
            if (format(1) == k10x15) {
                place(2, 1.5, 11.5);
                if (format(2) == k10x15 && format(3) == k7x10) { // X3
                    placeAcross7x10(3);
                    drop(4);
                } else {
                    drop(3);
                    drop(4);
                }
            } else {
                m_result.slot(1).rect.top = 1.5;
                place(2, 1.5, format(2) == k10x15 ? 16 : 15);
                drop(3);
                drop(4);
            }
        }
    }

    std::array<int, 4> m_formats{};
    Arrangement m_result;
};

} // namespace

Arrangement arrangePage(const std::array<SlotInput, 4>& inputs)
{
    return Arranger(inputs).run();
}

DrawingGroup drawingGroup(const std::array<SlotInput, 4>& inputs, int k)
{
    return arrangePage(inputs).slot(k).group;
}
