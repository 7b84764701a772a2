// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArrayView>
#include <QList>

#include <optional>

// The chunks of a PNG file, found by walking their headers (length, type) without reading
// their contents. Qt's reader asks libpng for the picture's size by reading every chunk before
// the picture data, and libpng allocates what a text or palette chunk claims before it sees
// that the file is far shorter: a file of 57 bytes claiming a 1 GB text chunk costs a gigabyte
// and seconds. The walk refuses such a file first.
struct PngChunk {
    QByteArrayView type; // four letters
    QByteArrayView data;
    qsizetype start = 0; // where the chunk (its length field) starts in the file
    qsizetype size = 0;  // the whole chunk: length, type, data and check sum
};

// The chunks of the PNG `file` up to its end chunk (or up to the end of the file when that
// comes first, on a chunk boundary). Nothing when `file` is no PNG or a chunk claims more
// bytes than the file has left.
std::optional<QList<PngChunk>> readPngChunks(QByteArrayView file);
