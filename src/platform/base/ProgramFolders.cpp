// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/base/ProgramFolders.h"

#include <QDir>
#include <QFileInfo>

#include "platform/base/PathInFolder.h"
#include "platform/base/ProgramVersion.h"

// The name is joined at compile time from the version macro.
const QString ProgramFolders::kSettingsFileName = QStringLiteral("Kaleoform V" KALEOFORM_VERSION_MAJOR_MINOR ".ini");

ProgramFolders ProgramFolders::decide(const Facts& facts, const std::function<QString()>& makePrivateTempFolder)
{
    // look() fills installedDataFolder only when that folder exists.
    const bool installed = !facts.installedDataFolder.isEmpty();
    // An installed program never writes into its own tree, even when it could (run by root).
    const bool keepBeside = !installed && facts.executableFolderWritable;

    ProgramFolders folders;
    folders.programFolder = facts.executableFolder;
    folders.settingsFolder = keepBeside ? facts.executableFolder : facts.userConfigFolder;
    // makePrivateTempFolder is called only here and only when not keepBeside, and its result is
    // kept even when empty.
    folders.scanFolder = keepBeside ? facts.executableFolder : makePrivateTempFolder();
    const QString helpFolder
        = pathInFolder(installed ? facts.installedDataFolder : facts.executableFolder, kHelpFolderName);
    folders.helpFile = pathInFolder(helpFolder, kHelpStartPage);
    return folders;
}

ProgramFolders::Facts ProgramFolders::look(const QString& executableFolder, const QString& installedDataFolder,
                                           const QString& userConfigFolder)
{
    Facts facts;
    facts.executableFolder = executableFolder;
    // A relative data folder is taken from the executable's folder and cleaned. For example,
    // "/opt/k/bin" with "../share/kaleoform" gives "/opt/k/share/kaleoform". An absolute one stays
    // as it is.
    const QString dataFolder = QDir::cleanPath(QDir(executableFolder).absoluteFilePath(installedDataFolder));
    if (QFileInfo(dataFolder).isDir())
        facts.installedDataFolder = dataFolder;
    // access(2) also says no for a folder on a file system mounted read-only.
    facts.executableFolderWritable = QFileInfo(executableFolder).isWritable();
    facts.userConfigFolder = userConfigFolder;
    return facts;
}

ProgramFolders ProgramFolders::inOneFolder(const QString& folder)
{
    Facts facts;
    facts.executableFolder = folder;
    // With no data folder and a writable folder, keepBeside is true, so the empty lambda is never
    // called and the empty userConfigFolder is never used.
    facts.executableFolderWritable = true;
    return decide(facts, [] { return QString(); });
}
