// SPDX-License-Identifier: GPL-2.0-or-later
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/base/AtomicFile.h"
#include "platform/base/SystemErrorText.h"

namespace {

// Each test gets a fresh QTemporaryDir, which removes the directory and its contents when the
// fixture is destroyed.
class AtomicFileTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return m_dir.filePath(name); }
    // An unreadable or missing file reads as an empty array rather than failing the test here.
    QByteArray read(const QString& name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Hidden and system entries are listed too, so any leftover temporary file or special file is
    // seen; QDir sorts the names, which the exact list comparisons rely on.
    QStringList entries() const
    {
        return QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir m_dir;
};

// /dev/full answers every write as a full disk does.
TEST_F(AtomicFileTest, a_full_disk_is_told_by_its_own_reason_in_german)
{
    const int descriptor = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(descriptor, 0);
    // writeAllAndSync returns an errno value instead of throwing, so the test can compare it with
    // ENOSPC directly.
    const int error = AtomicFile::writeAllAndSync(descriptor, QByteArray(4096, 'x'));
    ::close(descriptor);
    EXPECT_EQ(error, ENOSPC);
    EXPECT_EQ(germanSystemError(error), QStringLiteral("Auf dem Datenträger ist nicht genug Platz."));
}

// The texts must come out German regardless of the system language.
TEST_F(AtomicFileTest, system_reasons_are_german_whatever_the_language_and_others_keep_their_number)
{
    const struct {
        int error;
        const char* text;
    } cases[] = {
        {EDQUOT, "Auf dem Datenträger ist nicht genug Platz."},    {EACCES, "Der Zugriff wurde verweigert."},
        {EROFS, "Der Datenträger ist schreibgeschützt."},          {ENOTDIR, "Ein Teil des Pfades ist kein Ordner."},
        {EIO, "Der Datenträger meldet einen Ein-/Ausgabefehler."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(germanSystemError(c.error), QString::fromUtf8(c.text));
    }
    // An error without its own text keeps its number, in the form "Systemfehler <number>: "
    // followed by more text.
    EXPECT_TRUE(germanSystemError(EXDEV).startsWith(QStringLiteral("Systemfehler %1: ").arg(EXDEV)));
}

// The old content is longer than the new one, so leftover bytes would show in the read-back.
TEST_F(AtomicFileTest, replaces_the_file_keeping_its_permissions_and_leaves_nothing_else)
{
    {
        QFile old(path("datei"));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("alt und länger als neu");
    }
    // Unusual permissions are set first so the test can see whether the replacement carries them
    // over.
    ASSERT_EQ(::chmod(QFile::encodeName(path("datei")).constData(), 0604), 0);
    ASSERT_TRUE(QFile::link(path("datei"), path("verweis")));

    // An empty string means success; a failure returns its reason as text.
    EXPECT_EQ(AtomicFile::write(path("verweis"), "neu"), QString());
    EXPECT_EQ(read("datei"), QByteArray("neu"));
    EXPECT_TRUE(QFileInfo(path("verweis")).isSymLink()) << "the link is followed, not replaced";
    struct stat status { };
    ASSERT_EQ(::stat(QFile::encodeName(path("datei")).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0604u);
    // Only the file and the link remain, so the write left no temporary file behind.
    EXPECT_EQ(entries(), (QStringList{QStringLiteral("datei"), QStringLiteral("verweis")}));
}

TEST_F(AtomicFileTest, what_is_no_regular_file_stays_and_the_reason_is_german)
{
    // A folder and a FIFO stand where a file is expected, and the third name lies in a folder that
    // does not exist.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("ordner")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("fifo")).constData(), 0600), 0);
    const struct {
        const char* name;
        const char* reason;
    } cases[] = {
        {"ordner", "An dieser Stelle steht ein Ordner."},
        {"fifo", "An dieser Stelle steht keine gewöhnliche Datei."},
        {"fehlt/datei", "Der Ordner oder die Datei existiert nicht."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case returns its own German reason instead of writing.
        EXPECT_EQ(AtomicFile::write(path(QString::fromUtf8(c.name)), "neu"), QString::fromUtf8(c.reason));
    }
    // Both special entries are still there, and nothing was created for the missing folder.
    EXPECT_EQ(entries(), (QStringList{QStringLiteral("fifo"), QStringLiteral("ordner")}));
}

} // namespace
