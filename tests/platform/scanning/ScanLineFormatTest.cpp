// SPDX-License-Identifier: GPL-2.0-or-later
#include <QByteArray>

#include <gtest/gtest.h>

#include <cstring>

#include "platform/scanning/ScanLineFormat.h"

namespace {

using Channels = ScanLineFormat::Channels;

// Appends each sample in the machine's byte order, which is the order toBgr is given 16-bit lines
// in.
QByteArray sixteenBit(std::initializer_list<quint16> samples)
{
    QByteArray bytes;
    for (const quint16 sample : samples)
        bytes.append(reinterpret_cast<const char*>(&sample), sizeof sample); // the machine's order
    return bytes;
}

// The format is written as {channels, depth in bits, pixelsPerLine, bytesPerLine}; bgr is the
// expected output, three bytes per pixel.
struct Case {
    const char* name;
    ScanLineFormat format;
    QByteArray line;
    QByteArray bgr;
};

TEST(ScanLineFormat, lines_become_bmp_pixels_blue_green_red)
{
    // 16-bit samples keep their high byte: 0x12ff, 0x3400, 0xfe01 give red 0x12, green 0x34, blue
    // 0xfe. In the 1-bit grey case 0xa0 and 0x40 hold ten pixels from the top bit down, so pixels
    // 1, 3 and 10 are set (black) and the last six bits are unused.
    const std::vector<Case> cases = {
        {"colour, 8 bits",
         {Channels::Rgb, 8, 2, 6},
         QByteArray("\x10\x20\x30\x40\x50\x60", 6),
         QByteArray("\x30\x20\x10\x60\x50\x40", 6)},
        {"colour with unused bytes at the end",
         {Channels::Rgb, 8, 1, 5},
         QByteArray("\x01\x02\x03\xee\xee", 5),
         QByteArray("\x03\x02\x01", 3)},
        {"colour, 16 bits",
         {Channels::Rgb, 16, 1, 6},
         sixteenBit({0x12ff, 0x3400, 0xfe01}),
         QByteArray("\xfe\x34\x12", 3)},
        {"grey, 8 bits",
         {Channels::Gray, 8, 3, 3},
         QByteArray("\x00\x7f\xff", 3),
         QByteArray("\x00\x00\x00\x7f\x7f\x7f\xff\xff\xff", 9)},
        {"grey, 16 bits", {Channels::Gray, 16, 1, 2}, sixteenBit({0xab12}), QByteArray("\xab\xab\xab", 3)},
        // A set bit is black in grey lines, full intensity in colour lines.
        {"grey, 1 bit",
         {Channels::Gray, 1, 10, 2},
         QByteArray("\xa0\x40", 2),
         QByteArray("\x00\x00\x00\xff\xff\xff\x00\x00\x00\xff\xff\xff\xff\xff\xff"
                    "\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\x00\x00\x00",
                    30)},
        {"colour, 1 bit",
         {Channels::Rgb, 1, 2, 1},
         QByteArray("\xb4", 1), // 101 101 00: red+blue twice
         QByteArray("\xff\x00\xff\xff\x00\xff", 6)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.format.isSupported());
        ASSERT_EQ(c.line.size(), c.format.bytesPerLine);
        // Prefilled with '?' so that any byte toBgr leaves unwritten shows in the comparison.
        QByteArray bgr(c.format.pixelsPerLine * 3, '?');
        c.format.toBgr(reinterpret_cast<const uchar*>(c.line.constData()), reinterpret_cast<uchar*>(bgr.data()));
        EXPECT_EQ(bgr.toHex(' '), c.bgr.toHex(' '));
    }
}

TEST(ScanLineFormat, only_whole_lines_of_known_depths_are_supported)
{
    // Eight-bit colour needs 3 bytes per pixel, so 100 pixels need 300 bytes; nine 1-bit pixels
    // fit in 2 bytes, seventeen need 3; a line of no pixels is refused.
    const std::vector<std::pair<ScanLineFormat, bool>> cases = {
        {{Channels::Rgb, 8, 100, 300}, true},  {{Channels::Rgb, 8, 100, 299}, false}, // line shorter than its pixels
        {{Channels::Rgb, 4, 100, 300}, false},                                        // no 4-bit samples
        {{Channels::Gray, 1, 9, 2}, true},     {{Channels::Gray, 1, 17, 2}, false},
        {{Channels::Gray, 8, 0, 0}, false},
    };
    for (const auto& [format, supported] : cases)
        EXPECT_EQ(format.isSupported(), supported) << format.pixelsPerLine << " px, " << format.depth << " bit";
}

} // namespace
