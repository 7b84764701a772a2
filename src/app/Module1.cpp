// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/Module1.h"

namespace Module1 {

// Passes the Question icon and YesNo buttons to the injected Dialogs, so tests can script the
// answer without showing a box.
Dialogs::Answer ConfirmPrintStart(Dialogs& dialogs)
{
    return dialogs.message(Dialogs::Icon::Question, QStringLiteral("Druck starten"),
                           QStringLiteral("Soll der Druck jetzt gestartet werden?"), Dialogs::Buttons::YesNo);
}

} // namespace Module1
