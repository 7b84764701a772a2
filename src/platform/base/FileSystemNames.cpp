// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/base/FileSystemNames.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

#include "platform/base/Windows1252.h"

namespace FileSystemNames {
namespace {

// A byte b from 0x80 to 0xFF stands as U+DC80 + (b − 0x80). For example, 0xF6 becomes U+DCF6 and
// 0xFF becomes U+DCFF.
constexpr char16_t kStandInBase = 0xDC80;

// Length of the valid UTF-8 sequence at `at`, or 0 when the byte there does not start one.
qsizetype utf8SequenceLength(QByteArrayView bytes, qsizetype at)
{
    const uchar first = uchar(bytes[at]);
    // A byte below 0x80 is ASCII and is always valid on its own.
    if (first < 0x80)
        return 1;
    qsizetype length = 0;
    char32_t value = 0;
    char32_t smallest = 0;
    // The lead byte sets the length and keeps its payload bits. Bytes 0x80 to 0xBF and 0xF8 to
    // 0xFF start no sequence.
    if ((first & 0xE0) == 0xC0) {
        length = 2;
        value = first & 0x1F;
        smallest = 0x80;
    } else if ((first & 0xF0) == 0xE0) {
        length = 3;
        value = first & 0x0F;
        smallest = 0x800;
    } else if ((first & 0xF8) == 0xF0) {
        length = 4;
        value = first & 0x07;
        smallest = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the bytes is invalid.
    if (bytes.size() - at < length)
        return 0;
    for (qsizetype i = 1; i < length; ++i) {
        const uchar next = uchar(bytes[at + i]);
        // Each following byte must be a continuation byte of the form 10xxxxxx.
        if ((next & 0xC0) != 0x80)
            return 0;
        value = (value << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values beyond Unicode are not valid UTF-8.
    if (value < smallest || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF)
        return 0;
    return length;
}

// A lone low surrogate in the stand-in range; the second half of a surrogate pair is a
// character's, whatever its value.
bool isStandInAt(const QString& name, qsizetype at)
{
    const char16_t unit = name[at].unicode();
    return unit >= kStandInBase && unit <= kStandInBase + 0x7F && !(at > 0 && name[at - 1].isHighSurrogate());
}

struct DirCloser {
    void operator()(DIR* dir) const { closedir(dir); }
};

} // namespace

QString decode(QByteArrayView bytes)
{
    QString name;
    name.reserve(bytes.size());
    qsizetype at = 0;
    // Tracing "Gr\xf6\xdfe": 'G' and 'r' are ASCII. 0xF6 would start a 4-byte sequence, but 0xDF
    // is not a continuation byte, so 0xF6 becomes U+DCF6. 0xDF alone would start a 2-byte
    // sequence, but 'e' is not a continuation byte, so it becomes U+DCDF. Then 'e' follows as
    // itself.
    while (at < bytes.size()) {
        const qsizetype length = utf8SequenceLength(bytes, at);
        if (length == 0) {
            // Only bytes from 0x80 up can be invalid, so the stand-in stays within 0xDC80 … 0xDCFF.
            name.append(QChar(char16_t(kStandInBase + (uchar(bytes[at]) - 0x80))));
            ++at;
            continue;
        }
        name.append(QString::fromUtf8(bytes.sliced(at, length)));
        at += length;
    }
    return name;
}

QByteArray encode(const QString& name)
{
    QByteArray bytes;
    bytes.reserve(name.size());
    qsizetype start = 0;
    for (qsizetype i = 0; i <= name.size(); ++i) {
        if (i < name.size() && !isStandInAt(name, i))
            continue;
        bytes.append(QStringView(name).sliced(start, i - start).toUtf8());
        if (i < name.size())
            bytes.append(char(0x80 + (name[i].unicode() - kStandInBase)));
        start = i + 1;
    }
    return bytes;
}

QString displayed(const QString& name)
{
    QString shown = name;
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (!isStandInAt(name, i))
            continue;
        shown[i] = Windows1252::character(uchar(0x80 + (name[i].unicode() - kStandInBase)));
    }
    return shown;
}

QList<Entry> entries(const QString& folder)
{
    QList<Entry> found;
    const QByteArray path = encode(folder);
    // The unique_ptr closes the directory on every return.
    const std::unique_ptr<DIR, DirCloser> dir(opendir(path.constData()));
    if (!dir)
        return found;
    while (const dirent* entry = readdir(dir.get())) {
        const QByteArrayView name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        struct stat status { };
        // fstatat with flags 0 follows links, so a link counts as its target.
        if (fstatat(dirfd(dir.get()), entry->d_name, &status, 0) != 0)
            continue; // a dangling link, or gone meanwhile
        // An entry that is neither a folder nor a regular file, such as a device, has both flags
        // false.
        found.append({decode(name), S_ISDIR(status.st_mode), S_ISREG(status.st_mode)});
    }
    return found;
}

bool isFile(const QString& path)
{
    struct stat status { };
    return stat(encode(path).constData(), &status) == 0 && S_ISREG(status.st_mode);
}

bool isOpenableFolder(const QString& path)
{
    const QByteArray bytes = encode(path);
    struct stat status { };
    // Listing a folder needs read permission and entering it needs execute permission, so both are
    // checked.
    return stat(bytes.constData(), &status) == 0 && S_ISDIR(status.st_mode)
        && access(bytes.constData(), R_OK | X_OK) == 0;
}

int openForReading(const QString& path)
{
    return ::open(encode(path).constData(), O_RDONLY | O_CLOEXEC);
}

} // namespace FileSystemNames
