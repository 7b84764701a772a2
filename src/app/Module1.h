// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "core/dialogs/Dialogs.h"

// The code module with the question asked before the page is printed.
namespace Module1 {

// "Soll der Druck jetzt gestartet werden?" with Yes and No; the answer as the box gave it
// (Dialogs::Answer::Yes = 6, Dialogs::Answer::No = 7).
Dialogs::Answer ConfirmPrintStart(Dialogs& dialogs);

} // namespace Module1
