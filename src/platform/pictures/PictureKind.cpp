#include "PictureKind.h"

#include "EmfFile.h"
#include "WmfFile.h"

PictureKind pictureKindOf(QByteArrayView head)
{
    if (head.startsWith("BM"))
        return PictureKind::Bmp;
    if (head.startsWith("GIF87a") || head.startsWith("GIF89a"))
        return PictureKind::Gif;
    if (head.startsWith("\xFF\xD8\xFF"))
        return PictureKind::Jpeg;
    if (EmfFile::looksLikeEmf(head))
        return PictureKind::Emf;
    if (WmfFile::looksLikeWmf(head))
        return PictureKind::Wmf;
    return PictureKind::Unknown;
}
