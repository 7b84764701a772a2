// SPDX-License-Identifier: GPL-2.0-or-later
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>

#include "FuzzTargets.h"

namespace {

// Pairs a corpus folder name with the target that must return true for every file in that folder.
struct Corpus {
    const char* fuzzer;
    std::function<bool(QByteArrayView)> target;
};

// Lets gtest print a parameter as its fuzzer name instead of the raw bytes of the struct and its
// std::function.
void PrintTo(const Corpus& corpus, std::ostream* os)
{
    *os << corpus.fuzzer;
}

class FuzzSeedsTest : public ::testing::TestWithParam<Corpus> { };

// The seeds are files the project makes itself (tests/fuzz/write_fuzz_seeds), and inputs the
// fuzzers once found troublesome are kept beside them.
TEST_P(FuzzSeedsTest, every_seed_keeps_the_targets_promises)
{
    // The corpus root is compiled in; an empty or missing folder fails the test, so a corpus
    // cannot drop out unnoticed.
    const QDir folder(QStringLiteral(KALEOFORM_FUZZ_CORPUS_DIR "/") + QString::fromLatin1(GetParam().fuzzer));
    const QStringList seeds = folder.entryList(QDir::Files, QDir::Name);
    ASSERT_FALSE(seeds.isEmpty()) << folder.path().toStdString();
    for (const QString& seed : seeds) {
        // Names the seed in any failure; EXPECT_TRUE lets the loop go on through the remaining
        // seeds.
        SCOPED_TRACE(seed.toStdString());
        QFile file(folder.filePath(seed));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_TRUE(GetParam().target(bytes));
    }
}

// The name generator uses each fuzzer name as the test name.
INSTANTIATE_TEST_SUITE_P(Fuzzers, FuzzSeedsTest,
                         ::testing::Values(Corpus{"picture_fuzzer", FuzzTargets::pictureFile},
                                           Corpus{"wmf_player_fuzzer", FuzzTargets::wmfPlayer},
                                           Corpus{"emf_file_fuzzer", FuzzTargets::emfFile},
                                           Corpus{"settings_record_fuzzer", FuzzTargets::settingsRecord},
                                           Corpus{"bmp_normaliser_fuzzer", FuzzTargets::bmpNormaliser}),
                         [](const ::testing::TestParamInfo<Corpus>& info) { return std::string(info.param.fuzzer); });

} // namespace
