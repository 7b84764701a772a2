// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/base/AtomicFile.h"

#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/base/FileSystemNames.h"
#include "platform/base/SystemErrorText.h"

namespace AtomicFile {
namespace {

// The file a name stands for: the target of a symbolic link, when it has one.
QByteArray resolved(const QByteArray& name)
{
    struct stat status { };
    // Only a symbolic link is resolved. A name that does not exist yet, or that is already a file,
    // is written as given, so a new file is created under that name.
    if (::lstat(name.constData(), &status) != 0 || !S_ISLNK(status.st_mode))
        return name;
    char target[PATH_MAX];
    // When realpath fails, as it does for a link whose target is missing, the link's own name is
    // used.
    return ::realpath(name.constData(), target) ? QByteArray(target) : name;
}

QByteArray folderOf(const QByteArray& name)
{
    const qsizetype slash = name.lastIndexOf('/');
    // For "a/b.txt" this gives "a", for "/b.txt" it gives "/", and for "b.txt" it gives ".".
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : name.left(slash);
}

// A new file beside `name`, open for writing, created with the permissions the umask allows.
int createTemporary(const QByteArray& name, QByteArray* temporary)
{
    const qsizetype slash = name.lastIndexOf('/');
    // "dir/f.txt" becomes "dir/.f.txt." plus a random number in base 36. The file is made in the
    // same folder so that rename can later replace the target. O_EXCL never reuses an existing
    // file. Only EEXIST leads to another try, up to 100 of them; any other error returns -1 at
    // once with errno set.
    for (int attempt = 0; attempt < 100; ++attempt) {
        *temporary = name.left(slash + 1) + '.' + name.mid(slash + 1) + '.'
            + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        const int descriptor = ::open(temporary->constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0 || errno != EEXIST)
            return descriptor;
    }
    return -1;
}

} // namespace

int writeAllAndSync(int descriptor, QByteArrayView bytes)
{
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t result = ::write(descriptor, bytes.data() + written, size_t(bytes.size() - written));
        if (result < 0) {
            // An interrupted call is repeated. A short write only advances `written`, so the loop
            // goes on until every byte is out.
            if (errno == EINTR)
                continue;
            return errno;
        }
        written += result;
    }
    // The content is synced before the caller renames the file, so the target name never points at
    // unsynced bytes.
    return ::fsync(descriptor) == 0 ? 0 : errno;
}

QString write(const QString& path, QByteArrayView bytes)
{
    const QByteArray target = resolved(FileSystemNames::encode(path));
    struct stat existing { };
    const bool exists = ::stat(target.constData(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode))
        return germanSystemError(EISDIR);
    if (exists && !S_ISREG(existing.st_mode))
        return QStringLiteral("An dieser Stelle steht keine gewöhnliche Datei.");

    QByteArray temporary;
    const int descriptor = createTemporary(target, &temporary);
    if (descriptor < 0)
        return germanSystemError(errno);
    // An existing file's permission bits, including setuid, setgid and sticky, are copied to the
    // temporary file. A new file keeps what the umask allowed.
    int error = exists && ::fchmod(descriptor, existing.st_mode & 07777) != 0 ? errno : 0;
    if (error == 0)
        error = writeAllAndSync(descriptor, bytes);
    // The descriptor is closed even after an error. A failing close counts only when nothing
    // failed before it.
    if (::close(descriptor) != 0 && error == 0)
        error = errno;
    // rename replaces the target in one step, so readers see either the old file or the new one.
    if (error == 0 && ::rename(temporary.constData(), target.constData()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.constData());
        return germanSystemError(error);
    }
    // The new name itself is kept on disk with its folder.
    const int folder = ::open(folderOf(target).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A failed folder sync is not reported, since the new content is already in place.
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return {};
}

} // namespace AtomicFile
