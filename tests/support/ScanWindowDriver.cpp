// SPDX-License-Identifier: GPL-2.0-or-later
#include "ScanWindowDriver.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "platform/scanning/ScanWindow.h"

namespace ScanWindowDriver {

::testing::AssertionResult waitUntilReady(const ScanWindow& window, int timeoutMs)
{
    // QTest::qWaitFor keeps processing events between checks, so the window can find its devices
    // while this waits; it polls until the window is visible and cmdEinlesen is enabled, or until
    // timeoutMs runs out.
    if (QTest::qWaitFor([&window] { return window.isVisible() && window.cmdEinlesen()->isEnabled(); }, timeoutMs))
        return ::testing::AssertionSuccess();
    // The message carries the window's visibility and its status label's text, so a timeout shows
    // how far the window got.
    return ::testing::AssertionFailure() << "the scan window did not get ready within " << timeoutMs
                                         << " ms; visible: " << window.isVisible()
                                         << ", status: " << window.lblStatus()->text().toStdString();
}

::testing::AssertionResult read(ScanWindow& window, int dotsPerInch)
{
    const int index = window.cboAuflösung()->findData(dotsPerInch);
    if (index < 0)
        return ::testing::AssertionFailure() << dotsPerInch << " dpi is not offered";
    window.cboAuflösung()->setCurrentIndex(index);
    // Success only means the click was sent; the scan's outcome arrives later, for waitForResult
    // to see.
    QTest::mouseClick(window.cmdEinlesen(), Qt::LeftButton);
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult waitForResult(const std::optional<Scanner::Result>& result, int timeoutMs)
{
    // result is captured by reference, so each check sees the value that a handler sets while
    // qWaitFor processes events.
    if (QTest::qWaitFor([&result] { return result.has_value(); }, timeoutMs))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the scan did not end within " << timeoutMs << " ms";
}

} // namespace ScanWindowDriver
