// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include "ModeGeometryExpect.h"
#include "core/modes/BiometricGuide.h"

using namespace BiometricGuide;

namespace {

// The photo drawn in millimetres, and the same photo ten times as large 10 and 20 units off
// the corner.
TEST(BiometricGuide, lines_and_bands_in_photo_millimetres_wherever_the_photo_is_drawn)
{
    // A drawn photo rectangle, its drawing units per photo millimetre, and the position of its
    // top-left corner, used to predict every guide position.
    struct Case {
        const char* name;
        QRectF photo;
        double scale;
        QPointF offset;
    };
    const Case cases[]
        = {{"in millimetres", {0, 0, 35, 45}, 1, {0, 0}}, {"enlarged", {10, 20, 350, 450}, 10, {10, 20}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // inPhoto maps guide positions defined in photo millimetres into whatever rectangle the
        // photo is drawn in.
        const InPhoto guide = inPhoto(c.photo);
        // Turns millimetres down the photo into drawing y. In the enlarged case, 38 mm becomes 20
        // + 38 × 10 = 400.
        const auto y = [&](double mm) { return c.offset.y() + mm * c.scale; };
        // The chin and crown lines must be horizontal and run from the photo's left edge to its
        // right edge.
        const auto expectAcross = [&](const QLineF& line, double mm, const char* what) {
            EXPECT_NEAR(line.y1(), y(mm), 1e-9) << what;
            EXPECT_NEAR(line.y2(), y(mm), 1e-9) << what;
            EXPECT_NEAR(line.x1(), c.photo.left(), 1e-9) << what;
            EXPECT_NEAR(line.x2(), c.photo.right(), 1e-9) << what;
        };
        expectAcross(guide.chin, 38, "chin");
        expectAcross(guide.crownHighest, 2, "crown of a face 36 mm high");
        expectAcross(guide.crownLowest, 6, "crown of a face 32 mm high");
        // The crown band lies between the two crown lines, from 2 to 6 mm. The eye band runs from
        // 18 to 24 mm.
        expectRect("crown band", guide.crownBand, {c.photo.left(), y(2), c.photo.width(), 4 * c.scale}, 1e-9);
        expectRect("eye band", guide.eyeBand, {c.photo.left(), y(18), c.photo.width(), 6 * c.scale}, 1e-9);
        // The middle line stands at half the 35 mm width and runs the full height of the photo.
        EXPECT_NEAR(guide.middle.x1(), c.offset.x() + 17.5 * c.scale, 1e-9);
        EXPECT_NEAR(guide.middle.y2() - guide.middle.y1(), c.photo.height(), 1e-9);
    }
}

TEST(BiometricGuide, the_face_between_the_lines_is_32_to_36_mm_and_the_eyes_lie_between_crown_and_chin)
{
    const InPhoto guide = inPhoto({0, 0, 35, 45});
    // With the chin at 38 mm, face heights of 36 and 32 mm put the crown lines at 2 and 6 mm.
    EXPECT_NEAR(guide.chin.y1() - guide.crownHighest.y1(), 36, 1e-9);
    EXPECT_NEAR(guide.chin.y1() - guide.crownLowest.y1(), 32, 1e-9);
    EXPECT_GT(guide.crownHighest.y1(), 0) << "the crown line lies inside the photo";
    EXPECT_LT(guide.chin.y1(), 45) << "the chin line leaves room for the neck";
    EXPECT_GT(guide.eyeBand.top(), guide.crownLowest.y1());
    EXPECT_LT(guide.eyeBand.bottom(), guide.chin.y1());
}

} // namespace
