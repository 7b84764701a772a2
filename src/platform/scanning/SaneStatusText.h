// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>

// Why a scan failed, in German, for a status code of the scanner library: the second line of
// the program's scan error message. Empty for success and for codes it does not know.
QString saneStatusReason(int status);

// The reason of a scan the user stopped.
QString cancelledScanReason();
