// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QFileInfo>
#include <QString>

#include <gtest/gtest.h>

#include "platform/scanning/ScanDevice.h"
#include "platform/scanning/ScanHelperSetup.h"

// The scanner tests run on the private SANE configuration written by scripts/sane-test-backend
// (ctest runs it first and names it in SANE_CONFIG_DIR). They fail, never skip, without it, and
// refuse any other configuration, so that no real scanner on the machine is driven.
inline ::testing::AssertionResult usesSaneTestConfig()
{
    const QString folder = qEnvironmentVariable("SANE_CONFIG_DIR");
    if (folder.isEmpty())
        return ::testing::AssertionFailure()
            << "SANE_CONFIG_DIR is not set: run these tests through ctest, or set it to a folder "
               "written by scripts/sane-test-backend";
    QString marked = folder;
    if (QFileInfo(folder).fileName() == QLatin1String("no-device"))
        marked = QFileInfo(folder).path();
    if (!QFileInfo::exists(marked + QStringLiteral("/.kaleoform-sane-test-backend")))
        return ::testing::AssertionFailure()
            << "SANE_CONFIG_DIR " << folder.toStdString() << " was not written by scripts/sane-test-backend";
    return ::testing::AssertionSuccess();
}

// Settings that make the test device deliver its lines slowly: it pauses 0.2 s before each of
// its buffers, so that a page at 75 dpi takes about two seconds.
//
// A scan that ends before its picture has been read has the test device stop its reader thread
// abruptly. Stopped while it waits to write into a full pipe, the reader fails that write as the
// pipe closes and is stopped in the middle of looking up the error's text, which leaves the C
// library's locale lock taken: the scan helper then hangs on its way out and has to be ended.
// Scans that end early therefore read slowly; the reader then sleeps between buffers that fit
// into the pipe.
inline QList<DeviceSetting> readingSlowly()
{
    return {{"read-delay", true}, {"read-delay-duration", 200000}};
}

// The scan helper of this build, with the program's time limits unless others are given.
inline ScanHelperSetup testHelper(ScanHelperSetup setup = {})
{
    setup.program = QStringLiteral(KALEOFORM_SCAN_HELPER);
    return setup;
}
