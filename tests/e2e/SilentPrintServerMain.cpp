// SPDX-License-Identifier: GPL-2.0-or-later
// A print server that never answers, for the scripts that start the real program:
//   silent_print_server SECONDS
// prints the path of its socket, then lives SECONDS at most; SIGTERM ends it sooner, with its
// socket and folder removed.

#include <QCoreApplication>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "SilentPrintServer.h"

int main(int argc, char** argv)
{
    sigset_t ending;
    sigemptyset(&ending);
    sigaddset(&ending, SIGTERM);
    sigaddset(&ending, SIGINT);
    pthread_sigmask(SIG_BLOCK, &ending, nullptr);
    QCoreApplication application(argc, argv);
    const int seconds = argc == 2 ? std::atoi(argv[1]) : 0;
    if (seconds <= 0) {
        std::fputs("usage: silent_print_server SECONDS\n", stderr);
        return 2;
    }
    const SilentPrintServer server;
    if (!server.isListening())
        return 1;
    std::printf("%s\n", qPrintable(server.path()));
    std::fflush(stdout);
    const timespec lifetime{seconds, 0};
    sigtimedwait(&ending, nullptr, &lifetime);
    return 0;
}
