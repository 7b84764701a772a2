// SPDX-License-Identifier: GPL-2.0-or-later
// The scanner library configured without any backend (scripts/sane-test-backend's no-device
// folder): a scan finds no device.

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

#include "QtPrinting.h"
#include "SaneTestConfig.h"
#include "ScanWindowDriver.h"
#include "platform/scanning/SaneScanner.h"
#include "platform/scanning/ScanWindow.h"

namespace {

TEST(SaneScannerNoDevice, a_scan_without_devices_ends_with_the_reason_and_no_file)
{
    ASSERT_TRUE(usesSaneTestConfig());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("scanfiletmp.bmp"));
    SaneScanner scanner(nullptr, {}, testHelper());
    std::optional<Scanner::Result> result;

    // The window shows while devices are searched for. The callback only fills result, and
    // waitForResult waits for it for up to 30000 ms.
    scanner.scan(path, [&result](const Scanner::Result& r) { result = r; });
    EXPECT_TRUE(scanner.window().isVisible());
    ASSERT_TRUE(ScanWindowDriver::waitForResult(result, 30000));

    // When no device is found, nothing is written, the German reason is given, the window closes
    // and no file appears at the path.
    EXPECT_FALSE(result->written);
    EXPECT_EQ(result->reason, QStringLiteral("Es wurde kein Scanner gefunden."));
    EXPECT_FALSE(scanner.window().isVisible());
    EXPECT_FALSE(QFileInfo::exists(path));
}

} // namespace
