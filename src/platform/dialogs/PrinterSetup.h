// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

class Dialogs;
class ProgramPrinter;

// The printer set-up the windows offer ("Drucker einrichten", "Einrichten"): the dialog for the
// program's printer once the print server answered, else a German message why not. Whatever
// the dialog answers, cancel included, the program goes on with its printer. Does nothing
// without a printer (some tests give none).
void showPrinterSetup(ProgramPrinter* printer, Dialogs& dialogs);
