// SPDX-License-Identifier: GPL-2.0-or-later
#include <QGuiApplication>

#include <cstdio>

#include "BadPictureCorpus.h"

// Writes the corpus of damaged picture files into the folder given as the only argument;
// its output is what tests/fixtures/bad holds.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_bad_corpus <folder>\n");
        return 2;
    }
    const QStringList names = writeBadPictureCorpus(QString::fromLocal8Bit(argv[1]));
    std::printf("%d files written\n", int(names.size()));
    return names.isEmpty() ? 1 : 0;
}
