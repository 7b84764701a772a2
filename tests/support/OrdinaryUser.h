// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <sys/types.h>

#include <vector>

// The rights of an ordinary user for as long as it lives, so that a test of what happens in a
// folder the user cannot write to also runs as root (as CI does), who writes anywhere. As root
// it hands the given folders to the user "nobody" and takes that user's ids for the whole
// process (real and effective, which access(2) and QFileInfo::isWritable look at), keeping
// root as the saved id to return to on destruction. As any other user it changes nothing.
// Construct it on the test's thread with no other test running in the process.
class OrdinaryUser {
public:
    // `ownFolders` are the folders the test works in, from the outermost (its temporary
    // folder) inward: "nobody" becomes their owner, as the user who runs a test owns them.
    explicit OrdinaryUser(const QStringList& ownFolders);
    ~OrdinaryUser();
    OrdinaryUser(const OrdinaryUser&) = delete;
    OrdinaryUser& operator=(const OrdinaryUser&) = delete;

    // Whether the process now has an ordinary user's rights; when not, whyNot() says why.
    bool active() const { return m_whyNot.isEmpty(); }
    QString whyNot() const { return m_whyNot; }

private:
    void becomeNobody(const QStringList& ownFolders);
    void returnToRoot();

    QString m_whyNot;
    bool m_switched = false;
    gid_t m_rootGroup = 0;
    std::vector<gid_t> m_rootGroups;
};
