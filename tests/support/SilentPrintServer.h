// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A print server that has stopped answering, as one does when its daemon hangs: a local socket
// that takes connections (the system queues them) and never reads or answers anything. While
// it lives, CUPS_SERVER names it, so that libcups in this process asks it; the variable is put
// back at the end.
class SilentPrintServer {
public:
    SilentPrintServer();
    ~SilentPrintServer();

    SilentPrintServer(const SilentPrintServer&) = delete;
    SilentPrintServer& operator=(const SilentPrintServer&) = delete;

    bool isListening() const { return m_socket >= 0; }
    QString path() const { return m_path; }

private:
    QTemporaryDir m_folder;
    QString m_path;
    int m_socket = -1;
    bool m_hadServer;
    QByteArray m_serverBefore;
};
