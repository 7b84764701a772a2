// SPDX-License-Identifier: GPL-2.0-or-later
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/pictures/MetafileFont.h"

namespace {

struct FaceCase {
    const char* face;
    quint8 pitchAndFamily;        // the family class office programs write with the face
    QStringList metricCompatible; // faces of the same widths
};

// Office drawings name Arial, Times New Roman and Courier New with their family class. On a
// machine without those faces the text must take the widths of a metric-compatible face, or
// a title set to fit its box overflows it.
TEST(MetafileFontTest, common_office_faces_take_the_widths_of_a_metric_compatible_face)
{
    const FaceCase cases[] = {
        {"Arial", 0x22, {"Arial", "Liberation Sans", "Arimo", "Nimbus Sans"}},
        {"Times New Roman", 0x12, {"Times New Roman", "Liberation Serif", "Tinos", "Nimbus Roman"}},
        {"Courier New", 0x31, {"Courier New", "Liberation Mono", "Cousine", "Nimbus Mono PS"}},
    };
    const QImage device(10, 10, QImage::Format_RGB32);
    const QString sample = QStringLiteral("Größe 10×15 Kaleoform, Passbild WMMWiiil");
    for (const FaceCase& c : cases) {
        SCOPED_TRACE(c.face);
        const auto present = std::find_if(c.metricCompatible.cbegin(), c.metricCompatible.cend(),
                                          [](const QString& face) { return QFontDatabase::hasFamily(face); });
        if (present == c.metricCompatible.cend()) {
            ADD_FAILURE() << "no metric-compatible face installed";
            continue;
        }
        WmfFont logical;
        logical.face = QString::fromLatin1(c.face);
        logical.height = -40;
        logical.pitchAndFamily = c.pitchAndFamily;

        const QFont chosen = metafileFont(logical, 1.0, 1000, &device);

        QFont compatible(*present);
        compatible.setPointSizeF(chosen.pointSizeF());
        const double expected = QFontMetricsF(compatible, &device).horizontalAdvance(sample);
        EXPECT_NEAR(QFontMetricsF(chosen, &device).horizontalAdvance(sample), expected, expected * 0.01)
            << "drawn in " << QFontInfo(chosen).family().toStdString();
    }
}

} // namespace
