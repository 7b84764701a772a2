// SPDX-License-Identifier: GPL-2.0-or-later
#include <QColorSpace>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "QtPrinting.h"
#include "TestPictures.h"
#include "platform/pictures/PictureFile.h"

namespace {

// Profiles that a Debian package ships (colord-data): a wide-gamut space and sRGB.
const QString kAdobeRgbProfile = QStringLiteral("/usr/share/color/icc/colord/AdobeRGB1998.icc");
const QString kSrgbProfile = QStringLiteral("/usr/share/color/icc/colord/sRGB.icc");

// Saturated, middle and neutral colours, each a flat patch, so that JPEG's blocks do not blur
// one into the next where they are sampled (the patch centres).
const QRgb kPatches[] = {
    qRgb(200, 30, 30),  qRgb(30, 200, 30),  qRgb(30, 30, 200),   qRgb(128, 128, 128),
    qRgb(250, 200, 50), qRgb(60, 160, 220), qRgb(255, 255, 255), qRgb(10, 10, 10),
};
constexpr int kPatchSize = 32;
constexpr int kPatchCount = int(std::size(kPatches));
// What two colour engines and two JPEG decoders may differ by.
constexpr int kLevels = 3;

QImage patchImage()
{
    QImage image(kPatchSize * kPatchCount, kPatchSize, QImage::Format_RGB32);
    for (int i = 0; i < kPatchCount; ++i)
        for (int y = 0; y < kPatchSize; ++y)
            for (int x = 0; x < kPatchSize; ++x)
                image.setPixel(i * kPatchSize + x, y, kPatches[i]);
    return image;
}

QRgb patchCentre(const QImage& image, int i)
{
    return image.pixel(i * kPatchSize + kPatchSize / 2, kPatchSize / 2);
}

int largestDifference(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

class ColourProfileTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        QFile profile(kAdobeRgbProfile);
        ASSERT_TRUE(profile.open(QIODevice::ReadOnly)) << "colord-data is not installed";
        m_adobeRgb = QColorSpace::fromIccProfile(profile.readAll());
        ASSERT_TRUE(m_adobeRgb.isValid());
    }

    // The patches saved in the given format with the profile embedded.
    QString writeTagged(const char* format)
    {
        QImage image = patchImage();
        image.setColorSpace(m_adobeRgb);
        const QString path = m_dir.filePath(QStringLiteral("tagged.%1").arg(QLatin1String(format)));
        EXPECT_TRUE(TestPictures::write(image, path, format));
        return path;
    }

    // The same file converted to sRGB by ImageMagick, whose colour engine is lcms2. Its HEIF
    // reader drops the profile, so a HEIF file is first turned into a PNG by libheif's own
    // converter, which keeps it.
    QImage convertedElsewhere(QString path)
    {
        if (path.endsWith(QLatin1String(".heif"))) {
            const QString png = m_dir.filePath(QStringLiteral("decoded.png"));
            if (!run(QStringLiteral("heif-convert"), {path, png}))
                return {};
            path = png;
        }
        const QString out = m_dir.filePath(QStringLiteral("converted.png"));
        if (!run(QStringLiteral("convert"), {path, QStringLiteral("-profile"), kSrgbProfile, out}))
            return {};
        return QImageReader(out).read();
    }

    static bool run(const QString& program, const QStringList& arguments)
    {
        QProcess process;
        process.start(program, arguments);
        const bool finished = process.waitForFinished(30000);
        EXPECT_TRUE(finished) << program.toStdString();
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        return finished && process.exitCode() == 0;
    }

    QTemporaryDir m_dir;
    QColorSpace m_adobeRgb;
};

TEST_P(ColourProfileTest, a_picture_with_a_wide_gamut_profile_loads_in_srgb)
{
    const QString path = writeTagged(GetParam());

    const PictureLoadResult loaded = loadPicture(path);
    ASSERT_TRUE(loaded.picture) << loaded.error.toStdString();
    const QImage reference = convertedElsewhere(path);
    ASSERT_FALSE(reference.isNull());

    int largestChange = 0;
    for (int i = 0; i < kPatchCount; ++i) {
        SCOPED_TRACE(i);
        const QRgb ours = patchCentre(loaded.picture->image, i);
        EXPECT_LE(largestDifference(ours, patchCentre(reference, i)), kLevels)
            << std::hex << ours << " against " << patchCentre(reference, i);
        largestChange = std::max(largestChange, largestDifference(ours, kPatches[i]));
    }
    EXPECT_GT(largestChange, 20) << "the conversion changed no colour noticeably";
}

TEST_P(ColourProfileTest, a_picture_without_a_profile_keeps_its_values)
{
    const QString path = m_dir.filePath(QStringLiteral("plain.%1").arg(QLatin1String(GetParam())));
    ASSERT_TRUE(TestPictures::write(patchImage(), path, GetParam()));
    const PictureLoadResult loaded = loadPicture(path);
    ASSERT_TRUE(loaded.picture) << loaded.error.toStdString();
    for (int i = 0; i < kPatchCount; ++i)
        EXPECT_LE(largestDifference(patchCentre(loaded.picture->image, i), kPatches[i]), kLevels) << i;
}

INSTANTIATE_TEST_SUITE_P(Kinds, ColourProfileTest, ::testing::Values("jpeg", "png", "heif"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
