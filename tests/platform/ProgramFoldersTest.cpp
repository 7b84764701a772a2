// SPDX-License-Identifier: GPL-2.0-or-later
// Where the program keeps its settings, scan files and manual: beside the executable for a
// copy that runs from its own writable folder, in the user's folders when installed.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "OrdinaryUser.h"
#include "platform/base/ProgramFolders.h"

namespace {

const QString kConfig = QStringLiteral("/home/anna/.config/Kaleoform");
const QString kTemp = QStringLiteral("/tmp/kaleoform-Ab12Cd");

} // namespace

// Settings and scan files stay beside the executable only when its folder is writable and no
// installed data folder was found; the help file comes from the data folder whenever there is one,
// even for a writable install or a copy at the root "/".
TEST(ProgramFolders, decide_keeps_files_beside_the_executable_only_for_a_writable_copy)
{
    // Each case gives the facts that decide receives, followed by the three folders it is expected
    // to produce.
    const struct {
        const char* name;
        QString executableFolder;
        QString installedDataFolder;
        bool writable;
        QString settings;
        QString scan;
        QString help;
    } cases[] = {
        {"build folder or copy",
         "/home/anna/kaleoform",
         {},
         true,
         "/home/anna/kaleoform",
         "/home/anna/kaleoform",
         "/home/anna/kaleoform/hilfe/index.html"},
        {"copy on a read-only medium", "/media/cd", {}, false, kConfig, kTemp, "/media/cd/hilfe/index.html"},
        {"system install", "/usr/bin", "/usr/share/kaleoform", false, kConfig, kTemp,
         "/usr/share/kaleoform/hilfe/index.html"},
        {"install that root runs", "/usr/bin", "/usr/share/kaleoform", true, kConfig, kTemp,
         "/usr/share/kaleoform/hilfe/index.html"},
        {"copy at the root", "/", {}, true, "/", "/", "/hilfe/index.html"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Counts calls of the temp-folder callback; the final check requires exactly one call when
        // the scan folder is the temporary one and none otherwise, so decide creates a temporary
        // folder only when it needs one.
        int tempFoldersMade = 0;
        // The facts are built in the order executable folder, installed data folder, writability,
        // user config folder.
        const ProgramFolders folders = ProgramFolders::decide(
            {c.executableFolder, c.installedDataFolder, c.writable, kConfig}, [&tempFoldersMade] {
                ++tempFoldersMade;
                return kTemp;
            });
        EXPECT_EQ(folders.programFolder, c.executableFolder);
        EXPECT_EQ(folders.settingsFolder, c.settings);
        EXPECT_EQ(folders.scanFolder, c.scan);
        EXPECT_EQ(folders.helpFile, c.help);
        EXPECT_EQ(tempFoldersMade, c.scan == kTemp ? 1 : 0);
    }
}

// Builds real folders under a fresh temporary root so that look can inspect the disk rather than
// facts made up by hand.
class ProgramFoldersOnDisk : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_root.isValid()); }
    QString make(const QString& relative)
    {
        const QString path = m_root.filePath(relative);
        EXPECT_TRUE(QDir().mkpath(path));
        return path;
    }
    ProgramFolders::Facts look(const QString& executableFolder) const
    {
        // The data path is resolved relative to the executable folder: for root/usr/bin it gives
        // root/usr/share/kaleoform, which the next test expects as the installed data folder.
        return ProgramFolders::look(executableFolder, QStringLiteral("../share/kaleoform"), kConfig);
    }

    QTemporaryDir m_root;
};

TEST_F(ProgramFoldersOnDisk, an_installed_tree_is_known_by_its_data_folder)
{
    const QString bin = make(QStringLiteral("usr/bin"));
    const QString data = make(QStringLiteral("usr/share/kaleoform"));

    const ProgramFolders::Facts facts = look(bin);
    EXPECT_EQ(facts.installedDataFolder, data);
    EXPECT_EQ(facts.userConfigFolder, kConfig);
    const ProgramFolders folders = ProgramFolders::decide(facts, [] { return kTemp; });
    EXPECT_EQ(folders.settingsFolder, kConfig);
    EXPECT_EQ(folders.scanFolder, kTemp);
    EXPECT_EQ(folders.helpFile, data + QStringLiteral("/hilfe/index.html"));
}

// A writable folder with no data folder gets both settings and scan files placed beside it.
TEST_F(ProgramFoldersOnDisk, a_folder_of_its_own_keeps_everything_beside_the_executable)
{
    // A build folder beside an unrelated "share" folder is no installed tree.
    const QString folder = make(QStringLiteral("build/src"));
    // The sibling share folder holds a different subfolder, so the relative data path does not
    // exist and must not be taken for an install.
    make(QStringLiteral("build/share/anderes"));

    const ProgramFolders::Facts facts = look(folder);
    EXPECT_TRUE(facts.installedDataFolder.isEmpty());
    EXPECT_TRUE(facts.executableFolderWritable);
    const ProgramFolders folders = ProgramFolders::decide(facts, [] { return kTemp; });
    EXPECT_EQ(folders.settingsFolder, folder);
    EXPECT_EQ(folders.scanFolder, folder);
}

TEST_F(ProgramFoldersOnDisk, a_folder_the_user_cannot_write_to_is_seen_as_such)
{
    const QString folder = make(QStringLiteral("readonly"));
    const OrdinaryUser user({m_root.path(), folder});
    if (!user.active())
        GTEST_SKIP() << user.whyNot().toStdString();
    // Only read and execute stay for the owner, so the folder can still be entered but not
    // written.
    ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    const bool writable = look(folder).executableFolderWritable;
    // Probes the real write access before restoring permissions; a process that can write anyway
    // would make the expectation meaningless.
    const bool probeWritten = QFile(folder + QStringLiteral("/probe")).open(QIODevice::WriteOnly);
    // Write permission comes back before any skip or expectation, so the temporary root can still
    // be removed afterwards.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (probeWritten)
        GTEST_SKIP() << "this user writes into folders without write permission (it may override file permissions)";
    EXPECT_FALSE(writable);
}
