// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>

// How the scanner runs its helper process (kaleoform-scan) and how long it waits for it. A
// helper that does not answer within a limit is ended, and the scan with it.
struct ScanHelperSetup {
    // The helper's executable; empty: the one beside the program or in its installed folder
    // (ScanHelperLocation).
    QString program;
    int listingMs = 20000; // finding the devices, and opening the chosen one
    int lineMs = 30000;    // from "Einlesen" to the first lines, and from lines to the next
    int cancelMs = 3000;   // from "Abbrechen" to the end of the scan; also for a helper to end
    int killMs = 1000;     // from asking a helper to end (SIGTERM) to ending it (SIGKILL)
};
