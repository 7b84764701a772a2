// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/dialogs/PrinterSetup.h"

#include "core/dialogs/Dialogs.h"
#include "platform/printing/ProgramPrinter.h"

void showPrinterSetup(ProgramPrinter* printer, Dialogs& dialogs)
{
    if (!printer)
        return;
    QString failure;
    // forSetup returns the printer, or null with failure filled in, and that text becomes the
    // error message. The dialog's answer is not used.
    if (QPrinter* ready = printer->forSetup(&failure))
        dialogs.printerSetup(*ready);
    else
        dialogs.message(Dialogs::Icon::Error, QStringLiteral("Fehler"), failure, Dialogs::Buttons::Ok);
}
