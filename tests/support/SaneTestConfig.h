#pragma once

#include <QFileInfo>
#include <QString>

#include <gtest/gtest.h>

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
        return ::testing::AssertionFailure() << "SANE_CONFIG_DIR " << folder.toStdString()
                                             << " was not written by scripts/sane-test-backend";
    return ::testing::AssertionSuccess();
}
