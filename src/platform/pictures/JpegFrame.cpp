// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/pictures/JpegFrame.h"

#include <algorithm>

namespace {

constexpr qint64 kBytesPerBlock = 64 * 2; // 64 coefficients of 16 bits

int u8(QByteArrayView bytes, qsizetype at)
{
    return uchar(bytes[at]);
}
int u16(QByteArrayView bytes, qsizetype at)
{
    return (u8(bytes, at) << 8) | u8(bytes, at + 1);
}

bool isFrameMarker(int marker)
{
    // SOF0 … SOF15 except DHT (C4), JPG (C8) and DAC (CC).
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

bool isProgressive(int marker)
{
    return marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE;
}

qint64 blocksUp(qint64 pixels, int factor, int largestFactor)
{
    const qint64 scaled = (pixels * factor + largestFactor - 1) / largestFactor; // samples
    const qint64 blocks = (scaled + 7) / 8;
    return (blocks + factor - 1) / factor * factor; // whole MCUs
}

// The coefficient arrays as libjpeg sizes them: per component, its blocks across and down,
// rounded up to whole units of its sampling factors. `frame` is the frame segment after its
// length: precision, height, width, component count, then three bytes per component.
qint64 coefficientBytes(QByteArrayView frame, QSize size, int components)
{
    int largestH = 1;
    int largestV = 1;
    for (int i = 0; i < components; ++i) {
        const int factors = u8(frame, 6 + 3 * i + 1);
        largestH = std::max(largestH, factors >> 4);
        largestV = std::max(largestV, factors & 0x0F);
    }
    qint64 total = 0;
    for (int i = 0; i < components; ++i) {
        const int factors = u8(frame, 6 + 3 * i + 1);
        const int h = std::max(1, factors >> 4);
        const int v = std::max(1, factors & 0x0F);
        total += blocksUp(size.width(), h, largestH) * blocksUp(size.height(), v, largestV) * kBytesPerBlock;
    }
    return total;
}

} // namespace

std::optional<JpegFrame> readJpegFrame(QByteArrayView file)
{
    if (file.size() < 4 || u8(file, 0) != 0xFF || u8(file, 1) != 0xD8)
        return std::nullopt;
    std::optional<JpegFrame> frame;
    bool progressive = false;
    qsizetype at = 2;
    while (file.size() - at >= 4) {
        // The decoder skips whatever stands between segments up to the next marker: bytes other
        // than FF, fill bytes FF and stuffed FF 00 pairs. Reading on the same way finds the
        // frame it will allocate for.
        if (u8(file, at) != 0xFF) {
            ++at;
            continue;
        }
        const int marker = u8(file, at + 1);
        if (marker == 0xFF || marker == 0x00) {
            at += marker == 0xFF ? 1 : 2;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2;
            continue;
        }
        const qsizetype length = u16(file, at + 2);
        if (length < 2 || file.size() - at - 2 < length)
            return std::nullopt;
        const QByteArrayView segment = file.sliced(at + 4, length - 2);
        if (isFrameMarker(marker) && !frame) {
            if (segment.size() < 6)
                return std::nullopt;
            const int components = u8(segment, 5);
            if (components == 0 || segment.size() < 6 + 3 * components)
                return std::nullopt;
            frame = JpegFrame{QSize(u16(segment, 3), u16(segment, 1)), components, false, 0};
            progressive = isProgressive(marker);
            frame->coefficientBytes = coefficientBytes(segment, frame->size, components);
        } else if (marker == 0xDA) { // start of the first scan
            if (!frame || segment.isEmpty())
                return std::nullopt;
            frame->multiScan = progressive || u8(segment, 0) < frame->components;
            if (!frame->multiScan)
                frame->coefficientBytes = 0;
            return frame;
        } else if (marker == 0xD9) {
            return std::nullopt;
        }
        at += 2 + length;
    }
    return std::nullopt;
}
