// SPDX-License-Identifier: GPL-2.0-or-later
// kaleoform-scan: the one process of Kaleoform that loads the scanner library (SANE) and its
// device drivers. The program starts it for each scan and talks to it over its standard input
// and output (ScanHelperProtocol); a driver that hangs or crashes takes only this process down.

#include <csignal>
#include <cstdio>

#include <sys/prctl.h>
#include <unistd.h>

#include "scanhelper/ScanHelperService.h"

int main()
{
    if (isatty(STDIN_FILENO)) {
        std::fprintf(stderr, "kaleoform-scan wird von Kaleoform zum Einlesen gestartet, nicht von Hand.\n");
        return 2;
    }
    // A helper whose program has gone has no one to scan for, even when its driver hangs.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    std::signal(SIGPIPE, SIG_IGN);
    // The answers get a descriptor of their own; whatever a driver prints goes to the error output.
    const int answers = dup(STDOUT_FILENO);
    if (answers < 0 || dup2(STDERR_FILENO, STDOUT_FILENO) < 0)
        return 1;
    return ScanHelperService(STDIN_FILENO, answers).run();
}
