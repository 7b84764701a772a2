// SPDX-License-Identifier: GPL-2.0-or-later
#include "OrdinaryUser.h"

#include <QFile>

#include <grp.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

QString lastError(const char* what)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
}

} // namespace

OrdinaryUser::OrdinaryUser(const QStringList& ownFolders)
{
    if (geteuid() != 0)
        return;
    becomeNobody(ownFolders);
}

OrdinaryUser::~OrdinaryUser()
{
    if (m_switched)
        returnToRoot();
}

void OrdinaryUser::becomeNobody(const QStringList& ownFolders)
{
    const passwd* nobody = getpwnam("nobody");
    if (!nobody) {
        m_whyNot = QStringLiteral("running as root, and there is no user \"nobody\" to take the rights of");
        return;
    }
    const uid_t user = nobody->pw_uid;
    const gid_t group = nobody->pw_gid;
    for (const QString& folder : ownFolders) {
        if (chown(QFile::encodeName(folder).constData(), user, group) != 0) {
            m_whyNot = QStringLiteral("running as root, and %1 cannot be handed to \"nobody\": %2")
                           .arg(folder, lastError("chown"));
            return;
        }
    }

    m_rootGroup = getegid();
    const int groupCount = getgroups(0, nullptr);
    m_rootGroups.resize(groupCount > 0 ? groupCount : 0);
    if (groupCount > 0)
        getgroups(groupCount, m_rootGroups.data());
    // Groups first: once the user id is no longer root, the groups cannot be changed.
    if (setgroups(0, nullptr) != 0 || setresgid(group, group, m_rootGroup) != 0) {
        m_whyNot = QStringLiteral("running as root without the right to change groups (%1)")
                       .arg(lastError("setgroups, setresgid"));
        setgroups(m_rootGroups.size(), m_rootGroups.data());
        return;
    }
    if (setresuid(user, user, 0) != 0) {
        m_whyNot = QStringLiteral("running as root without the right to take another user's id (%1)")
                       .arg(lastError("setresuid"));
        setresgid(m_rootGroup, m_rootGroup, m_rootGroup);
        setgroups(m_rootGroups.size(), m_rootGroups.data());
        return;
    }
    m_switched = true;
    for (const QString& folder : ownFolders) {
        if (access(QFile::encodeName(folder).constData(), R_OK | W_OK | X_OK) != 0) {
            m_whyNot = QStringLiteral("running as root, and \"nobody\" cannot reach %1 (%2)")
                           .arg(folder, lastError("access"));
            returnToRoot();
            return;
        }
    }
}

void OrdinaryUser::returnToRoot()
{
    // The saved id is still root, so these are allowed; the user id goes first, as it brings
    // back the right to change the groups.
    if (setresuid(0, 0, 0) != 0 || setresgid(m_rootGroup, m_rootGroup, m_rootGroup) != 0
        || setgroups(m_rootGroups.size(), m_rootGroups.data()) != 0)
        qFatal("the tests could not return to root's rights: %s", std::strerror(errno));
    // Changing ids made the process undumpable, which would keep the hang watchdog's debugger
    // and the leak checker from attaching to it at the end.
    prctl(PR_SET_DUMPABLE, 1);
    m_switched = false;
}
