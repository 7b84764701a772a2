// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/pictures/PictureKind.h"

#include "platform/pictures/EmfFile.h"
#include "platform/pictures/HeifFile.h"
#include "platform/pictures/WmfFile.h"

// The tests run in order and the first match wins; a head that matches none gives Unknown. A head
// shorter than a signature just fails that test and is never read past its end.
PictureKind pictureKindOf(QByteArrayView head)
{
    if (head.startsWith("BM"))
        return PictureKind::Bmp;
    if (head.startsWith("GIF87a") || head.startsWith("GIF89a"))
        return PictureKind::Gif;
    if (head.startsWith("\xFF\xD8\xFF"))
        return PictureKind::Jpeg;
    if (head.startsWith("\x89PNG\r\n\x1A\n"))
        return PictureKind::Png;
    // Both TIFF signatures contain a zero byte, so they are given as views of exactly four bytes;
    // a view made from a plain literal would end at that zero.
    if (head.startsWith(QByteArrayView("II*\0", 4)) || head.startsWith(QByteArrayView("MM\0*", 4)))
        return PictureKind::Tiff;
    // A WebP file is "RIFF", a four-byte size, then "WEBP"; the length check keeps the slice at
    // bytes 8 to 11 inside `head`.
    if (head.size() >= 12 && head.startsWith("RIFF") && head.sliced(8, 4) == "WEBP")
        return PictureKind::Webp;
    if (HeifFile::looksLikeHeif(head))
        return PictureKind::Heif;
    if (EmfFile::looksLikeEmf(head))
        return PictureKind::Emf;
    if (WmfFile::looksLikeWmf(head))
        return PictureKind::Wmf;
    return PictureKind::Unknown;
}
