// SPDX-License-Identifier: GPL-2.0-or-later
#include "SilentPrintServer.h"

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// m_folder is declared before m_path, so the temporary folder exists when m_path names a file in
// it; the old CUPS_SERVER value is taken before this constructor can replace it.
SilentPrintServer::SilentPrintServer()
    : m_path(m_folder.filePath(QStringLiteral("cups.sock")))
    , m_hadServer(qEnvironmentVariableIsSet("CUPS_SERVER"))
    , m_serverBefore(qgetenv("CUPS_SERVER"))
{
    const QByteArray path = m_path.toLocal8Bit();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The address is zeroed and the path must be shorter than sun_path, so a terminating zero byte
    // stays; on any early return m_socket stays -1 and CUPS_SERVER is left alone.
    if (!m_folder.isValid() || std::size_t(path.size()) >= sizeof address.sun_path)
        return;
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    m_socket = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_socket < 0)
        return;
    // Nothing ever calls accept: the system queues up to about 64 pending connections, whose
    // clients then wait for answers that never come.
    if (bind(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || listen(m_socket, 64) != 0) {
        close(m_socket);
        m_socket = -1;
        return;
    }
    qputenv("CUPS_SERVER", path);
}

SilentPrintServer::~SilentPrintServer()
{
    if (m_socket >= 0)
        close(m_socket);
    if (m_hadServer)
        qputenv("CUPS_SERVER", m_serverBefore);
    else
        qunsetenv("CUPS_SERVER");
}
