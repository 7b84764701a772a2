// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/SettingsStorage.h"

#include <QBuffer>
#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/base/AtomicFile.h"
#include "platform/base/FileSystemNames.h"

namespace SettingsStorage {

Contents read(const QString& path)
{
    // The name is encoded into the path's own bytes for the system calls; any stat failure other
    // than ENOENT, such as permission denied, counts as Unusable, not as a first start.
    const QByteArray name = FileSystemNames::encode(path);
    struct stat status { };
    if (::stat(name.constData(), &status) != 0)
        return {errno == ENOENT ? State::Missing : State::Unusable, {}};
    if (!S_ISREG(status.st_mode))
        return {State::Unusable, {}};
    // Checked again on the open file: something else may have taken the name in between.
    const int descriptor = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return {State::Unusable, {}};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return {State::Unusable, {}};
    }
    QFile file;
    // AutoCloseHandle hands the descriptor to QFile, which closes it with the file; it is closed
    // by hand only when QFile fails to open it.
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return {State::Unusable, {}};
    }
    return {State::Read, file.readAll()};
}

QString write(const QString& path, const SettingsRecord& record)
{
    // A Missing file leaves the bytes empty, so the record becomes the whole new file.
    Contents contents = read(path);
    // A file that cannot be read would lose what follows the record.
    if (contents.state == State::Unusable && FileSystemNames::isFile(path))
        return QStringLiteral("Die vorhandene Datei lässt sich nicht lesen.");
    // The buffer writes straight into contents.bytes; opening with ReadWrite, without Truncate,
    // starts at position 0 and keeps the old bytes, so the record overwrites the start and
    // whatever lies past its end stays.
    QBuffer buffer(&contents.bytes);
    buffer.open(QIODevice::ReadWrite);
    SettingsCodec::write(buffer, record);
    buffer.close();
    // The returned text is AtomicFile's: empty when the file was replaced, else its reason.
    return AtomicFile::write(path, contents.bytes);
}

} // namespace SettingsStorage
