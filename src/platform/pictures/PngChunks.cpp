// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/pictures/PngChunks.h"

#include <QtEndian>

namespace {

constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
constexpr qsizetype kSignatureSize = 8;
constexpr qsizetype kLengthAndType = 8;
constexpr qsizetype kCheckSum = 4;

} // namespace

// Each chunk is a four-byte big-endian length, a four-byte type, the data and a four-byte check
// sum, which is not verified here.
std::optional<QList<PngChunk>> readPngChunks(QByteArrayView file)
{
    if (!file.startsWith(QByteArrayView(kSignature, kSignatureSize)))
        return std::nullopt;
    QList<PngChunk> chunks;
    qsizetype at = kSignatureSize;
    while (at < file.size()) {
        // Fewer than 12 bytes left cannot hold even an empty chunk, so the file is cut short.
        if (file.size() - at < kLengthAndType + kCheckSum)
            return std::nullopt;
        const qsizetype length = qFromBigEndian<quint32>(file.data() + at);
        // Written as a subtraction so nothing overflows: in a 57-byte file, the chunk after the
        // header starts at 33 and may claim at most 57 − 33 − 12 = 12 bytes, so a 1 GB claim
        // fails.
        if (length > file.size() - at - kLengthAndType - kCheckSum)
            return std::nullopt;
        const PngChunk chunk{file.sliced(at + 4, 4), file.sliced(at + kLengthAndType, length), at,
                             kLengthAndType + length + kCheckSum};
        chunks.append(chunk);
        at += chunk.size;
        // Bytes after the end chunk are ignored; without one, the walk ends on the last chunk
        // boundary.
        if (chunk.type == "IEND")
            break;
    }
    return chunks;
}
