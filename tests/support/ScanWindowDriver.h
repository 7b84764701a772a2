// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "platform/scanning/Scanner.h"

class ScanWindow;

// Drives the scan window of the SANE scanner as a user would. Every wait has a bound.
namespace ScanWindowDriver {

// Waits until the window offers "Einlesen": the devices are found and the chosen one is ready.
::testing::AssertionResult waitUntilReady(const ScanWindow& window, int timeoutMs = 30000);

// Chooses `dotsPerInch` in the resolution list and presses "Einlesen".
::testing::AssertionResult read(ScanWindow& window, int dotsPerInch);

// Waits until `result` holds the scan's outcome.
::testing::AssertionResult waitForResult(const std::optional<Scanner::Result>& result, int timeoutMs = 60000);

} // namespace ScanWindowDriver
