// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>

// The reason the system gives for a failed file operation (an errno value), in German whatever
// language the program runs in: the common reasons in the program's own words, any other as
// the system states it, with its number.
QString germanSystemError(int errorNumber);
