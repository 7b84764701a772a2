// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/widgets/EarlyFontConfiguration.h"

#include <fontconfig/fontconfig.h>

// The reading thread starts as the object is constructed, so fontconfig works in parallel with
// everything made after it.
EarlyFontConfiguration::EarlyFontConfiguration()
    : m_reader([] { FcInit(); })
{
}

EarlyFontConfiguration::~EarlyFontConfiguration()
{
    waitUntilRead();
}

void EarlyFontConfiguration::waitUntilRead()
{
    // After the first join the thread is no longer joinable, so a second wait, such as the
    // destructor's after an explicit one, returns at once.
    if (m_reader.joinable())
        m_reader.join();
}
