// SPDX-License-Identifier: GPL-2.0-or-later
#include <QApplication>

#include <gtest/gtest.h>

#include "HangWatchdog.h"
#include "platform/widgets/ProgramFont.h"

int main(int argc, char** argv)
{
    // Test discovery runs the binary at build time, where no display may be set.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ProgramFont::install(app);
    ::testing::InitGoogleTest(&argc, argv);
    HangWatchdog::installFromArguments(argc, argv);
    return RUN_ALL_TESTS();
}
