// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/pictures/JpegDecoderMemory.h"

#include <QByteArray>
#include <QImageReader>

namespace JpegDecoderMemory {
namespace {

// The decoder's rows, tables and pools beside the coefficient buffer, for any width a frame
// can claim.
constexpr qint64 kRowBufferMegabytes = 32;

} // namespace

void keepWithinAllocationLimit()
{
    const int megabytes = QImageReader::allocationLimit();
    if (megabytes <= 0) {
        qunsetenv("JPEGMEM");
        return;
    }
    // The decoder counts in thousands of bytes.
    const qint64 bytes = (qint64(megabytes) + kRowBufferMegabytes) * 1024 * 1024;
    qputenv("JPEGMEM", QByteArray::number((bytes + 999) / 1000));
}

} // namespace JpegDecoderMemory
