// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <thread>

// Reads the system's font configuration on a thread of its own, started before the
// application is made. Fontconfig parses its XML files the first time a text is measured,
// which a start would otherwise spend while building its first window (15 to 20 ms); Qt finds
// the configuration read when it builds its font database.
class EarlyFontConfiguration {
public:
    EarlyFontConfiguration();
    ~EarlyFontConfiguration();

    EarlyFontConfiguration(const EarlyFontConfiguration&) = delete;
    EarlyFontConfiguration& operator=(const EarlyFontConfiguration&) = delete;

    // Waits until the configuration is read. Called before the first text is measured, so that
    // Qt does not read it a second time meanwhile.
    void waitUntilRead();

private:
    std::thread m_reader;
};
