// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/scanning/ScanLineFormat.h"

#include <cstring>

namespace {

// RGB lines interleave three samples per pixel; grey lines have one.
int samplesPerPixel(ScanLineFormat::Channels channels)
{
    return channels == ScanLineFormat::Channels::Rgb ? 3 : 1;
}

// Sample `index` of the line, scaled to eight bits.
uchar sample(const ScanLineFormat& format, const uchar* line, qsizetype index)
{
    switch (format.depth) {
    case 1: {
        // One-bit samples are packed most significant bit first. For example, sample 10 is bit
        // 0x20 of byte 1 (10 / 8 = 1, 0x80 >> 2).
        const bool set = line[index / 8] & (0x80 >> (index % 8));
        if (format.channels == ScanLineFormat::Channels::Gray)
            return set ? 0 : 255;
        return set ? 255 : 0;
    }
    case 16: {
        quint16 value;
        // memcpy avoids an unaligned 16-bit read. Shifting keeps the upper byte, so 0xABCD becomes
        // 0xAB.
        std::memcpy(&value, line + 2 * index, sizeof value);
        return uchar(value >> 8);
    }
    default:
        return line[index];
    }
}

} // namespace

bool ScanLineFormat::isSupported() const
{
    if (depth != 1 && depth != 8 && depth != 16)
        return false;
    if (pixelsPerLine <= 0)
        return false;
    // Computed in 64 bits to avoid overflow. Example: 2550 RGB pixels at 1 bit are 7650 bits, so
    // each line needs at least (7650 + 7) / 8 = 957 bytes.
    const qint64 bits = qint64(pixelsPerLine) * samplesPerPixel(channels) * depth;
    return bytesPerLine >= (bits + 7) / 8;
}

void ScanLineFormat::toBgr(const uchar* line, uchar* bgr) const
{
    const int samples = samplesPerPixel(channels);
    // `line` must hold bytesPerLine bytes and `bgr` pixelsPerLine × 3 bytes; isSupported() should
    // hold first.
    for (qsizetype x = 0; x < pixelsPerLine; ++x) {
        const qsizetype first = x * samples;
        uchar* pixel = bgr + 3 * x;
        if (channels == Channels::Gray) {
            pixel[0] = pixel[1] = pixel[2] = sample(*this, line, first);
        } else {
            // BMP stores red last, so the first sample goes into pixel[2].
            pixel[2] = sample(*this, line, first);
            pixel[1] = sample(*this, line, first + 1);
            pixel[0] = sample(*this, line, first + 2);
        }
    }
}
