// SPDX-License-Identifier: GPL-2.0-or-later
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "BadPictureCorpus.h"
#include "QtPrinting.h"
#include "platform/pictures/PictureFile.h"

namespace {

// Shrinks only pictures whose longer side exceeds 1200, keeping the aspect ratio: 3000 x 1500
// becomes 1200 x 600, while 800 x 600 stays as it is.
QSize reduceTo1200(QSize natural)
{
    return natural.width() > 1200 || natural.height() > 1200 ? natural.scaled(1200, 1200, Qt::KeepAspectRatio)
                                                             : natural;
}

void expectRefused(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    SCOPED_TRACE(name.toStdString());

    const PictureLoadResult natural = loadPicture(path);
    EXPECT_FALSE(natural.picture);
    // The error message must name the file, so a user can tell which one was refused.
    EXPECT_TRUE(natural.error.contains(name)) << natural.error.toStdString();

    // Reduced decoding must refuse the same files, except metafiles that are only too large.
    const PictureLoadResult reduced = loadPicture(path, reduceTo1200);
    // Only the "huge-size" metafiles are sound apart from their size, so they alone must load once
    // reduced, with their longer side exactly 1200.
    if (name.startsWith("huge-size")) {
        ASSERT_TRUE(reduced.picture) << reduced.error.toStdString();
        EXPECT_EQ(std::max(reduced.picture->image.width(), reduced.picture->image.height()), 1200);
    } else {
        EXPECT_FALSE(reduced.picture);
        EXPECT_FALSE(reduced.error.isEmpty());
    }
}

TEST(BadPicturesTest, every_generated_damaged_file_is_refused)
{
    QTemporaryDir dir;
    const QStringList names = writeBadPictureCorpus(dir.path());
    // Guards against the writer silently skipping most files, since every name then loaded would
    // pass trivially.
    ASSERT_GE(names.size(), 20);

    for (const QString& name : names)
        expectRefused(dir.filePath(name));
}

// The kept corpus: the same kinds of file, plus any that once broke the loader.
TEST(BadPicturesTest, every_file_of_the_kept_corpus_is_refused)
{
    // The directory comes from a compile-time definition. entryList with QDir::Files skips
    // subdirectories.
    const QDir corpus(QStringLiteral(KALEOFORM_BAD_PICTURES_DIR));
    const QStringList names = corpus.entryList(QDir::Files);
    ASSERT_FALSE(names.isEmpty()) << corpus.path().toStdString();

    for (const QString& name : names)
        expectRefused(corpus.filePath(name));
}

} // namespace
