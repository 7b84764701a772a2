// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/pictures/FileFingerprint.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include <unistd.h>

#include "platform/base/FileSystemNames.h"

namespace FileFingerprint {
namespace {

constexpr qint64 kEndBytes = 64 * 1024;

// Hashes whatever was read, even a short read. Returns false when the seek fails or fewer than
// `length` bytes arrive.
bool addPart(QCryptographicHash& hash, QIODevice& file, qint64 from, qint64 length)
{
    if (!file.seek(from))
        return false;
    const QByteArray part = file.read(length);
    hash.addData(part);
    return part.size() == length;
}

} // namespace

QByteArray of(QIODevice& file)
{
    // A sequential device cannot seek to its tail.
    if (file.isSequential())
        return {};
    const qint64 position = file.pos();
    const qint64 size = file.size();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // Hashing the size first keeps apart files whose first and last bytes match but whose lengths
    // differ.
    hash.addData(QByteArray::number(size));
    const qint64 head = std::min(size, kEndBytes);
    // The head and tail never overlap. At 100 KB the head is 65536 bytes and the tail starts at
    // 65536, so it is 36864 bytes. At 10000 bytes the tail starts at 10000 and is empty.
    const qint64 tailStart = std::max(head, size - kEndBytes);
    const bool read = addPart(hash, file, 0, head) && addPart(hash, file, tailStart, size - tailStart);
    file.seek(position);
    return read ? hash.result() : QByteArray();
}

QByteArray ofFile(const QString& path)
{
    if (!FileSystemNames::isFile(path))
        return {};
    const int descriptor = FileSystemNames::openForReading(path);
    QFile file;
    if (descriptor < 0)
        return {};
    // QFile takes over the descriptor only once open succeeds, so a failed open must close it
    // here.
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return {};
    }
    return of(file);
}

bool matchesOrigin(const PictureOrigin& origin)
{
    const QFileInfo file(origin.path);
    // The cheap size and time checks come first. An empty fingerprint never matches, so an origin
    // whose fingerprint could not be taken counts as changed.
    return file.isFile() && file.size() == origin.fileSize && file.lastModified() == origin.modified
        && !origin.fingerprint.isEmpty() && ofFile(origin.path) == origin.fingerprint;
}

} // namespace FileFingerprint
