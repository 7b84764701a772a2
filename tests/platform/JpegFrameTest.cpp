// SPDX-License-Identifier: GPL-2.0-or-later
#include <QByteArray>

#include <gtest/gtest.h>

#include <vector>

#include "platform/pictures/JpegFrame.h"

namespace {

// Sampling factors of one component, stored in the frame header as horizontal in the high four
// bits and vertical in the low four.
struct Component {
    int horizontal;
    int vertical;
};

// A JPEG up to its first scan: start of image, a frame header of `frameMarker` for the size and
// components given, and a scan header naming the first `scanComponents` of them.
QByteArray jpegHead(int frameMarker, int width, int height, const std::vector<Component>& components,
                    int scanComponents)
{
    QByteArray bytes("\xFF\xD8", 2);
    const int n = int(components.size());
    bytes.append(char(0xFF)).append(char(frameMarker));
    // The length counts its own two bytes, the precision, height, width and component count (8 in
    // all) and three bytes per component, so three components give 17.
    const int frameLength = 8 + 3 * n;
    // Segment lengths and sizes are written high byte first.
    bytes.append(char(frameLength >> 8)).append(char(frameLength & 0xFF));
    bytes.append(char(8));
    // Height comes before width in the frame header.
    bytes.append(char(height >> 8)).append(char(height & 0xFF));
    bytes.append(char(width >> 8)).append(char(width & 0xFF));
    bytes.append(char(n));
    // Components are numbered from 1 and all name quantisation table 0.
    for (int i = 0; i < n; ++i)
        bytes.append(char(i + 1))
            .append(char((components[std::size_t(i)].horizontal << 4) | components[std::size_t(i)].vertical))
            .append('\0');
    // Two length bytes, the count byte and three closing bytes make 6, plus an id and a table byte
    // for each component in the scan.
    const int scanLength = 6 + 2 * scanComponents;
    bytes.append(char(0xFF)).append(char(0xDA)).append(char(scanLength >> 8)).append(char(scanLength & 0xFF));
    bytes.append(char(scanComponents));
    for (int i = 0; i < scanComponents; ++i)
        bytes.append(char(i + 1)).append('\0');
    bytes.append(QByteArray("\x00\x3F\x00", 3));
    return bytes;
}

const std::vector<Component> kGrey = {{1, 1}};
// Luminance sampled 2 x 2 against chroma 1 x 1 halves the chroma blocks in both directions.
const std::vector<Component> kColour420 = {{2, 2}, {1, 1}, {1, 1}};
const std::vector<Component> kColour444 = {{1, 1}, {1, 1}, {1, 1}};

TEST(JpegFrameTest, tells_multi_scan_files_and_the_coefficients_they_keep)
{
    // Each 8 x 8 block counts 128 bytes. A baseline frame whose first scan names every component
    // is single-scan and keeps nothing, but one whose first scan names only one of three
    // components is multi-scan: 800 / 8 = 100 blocks a side, 3 x 100 x 100 x 128 bytes. In the
    // ragged case, 17 x 9 gives luminance 3 x 2 blocks, rounded to whole 2 x 2 units as 4 x 2, and
    // each chroma 2 x 1.
    const struct {
        const char* name;
        QByteArray head;
        QSize size;
        bool multiScan;
        qint64 coefficientBytes;
    } cases[] = {
        {"baseline colour", jpegHead(0xC0, 8000, 6000, kColour420, 3), QSize(8000, 6000), false, 0},
        {"progressive grey", jpegHead(0xC2, 8000, 8000, kGrey, 1), QSize(8000, 8000), true, 1000LL * 1000 * 128},
        // Luminance 1000 x 750 blocks, each chroma 500 x 375.
        {"progressive colour 4:2:0", jpegHead(0xC2, 8000, 6000, kColour420, 3), QSize(8000, 6000), true,
         (1000LL * 750 + 2 * 500 * 375) * 128},
        // Partial blocks count whole, and luminance rounds up to whole 2 x 2 units: 4 x 2 and 2 x 1.
        {"progressive colour, ragged edge", jpegHead(0xC2, 17, 9, kColour420, 3), QSize(17, 9), true,
         (4 * 2 + 2 * 2 * 1) * 128},
        {"progressive colour 4:4:4", jpegHead(0xC2, 4000, 3000, kColour444, 3), QSize(4000, 3000), true,
         3LL * 500 * 375 * 128},
        {"arithmetic progressive", jpegHead(0xCA, 800, 800, kGrey, 1), QSize(800, 800), true, 100LL * 100 * 128},
        {"baseline, first scan of one component", jpegHead(0xC0, 800, 800, kColour444, 1), QSize(800, 800), true,
         3LL * 100 * 100 * 128},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the bytes up to the first scan are given, which is all readJpegFrame needs.
        const std::optional<JpegFrame> frame = readJpegFrame(c.head);
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->size, c.size);
        EXPECT_EQ(frame->multiScan, c.multiScan);
        EXPECT_EQ(frame->coefficientBytes, c.coefficientBytes);
    }
}

// The decoder skips anything between segments up to the next FF that starts a marker; the
// frame it then allocates for is the one that must be found.
TEST(JpegFrameTest, bytes_between_segments_are_skipped_as_the_decoder_skips_them)
{
    const QByteArray head = jpegHead(0xC2, 40000, 40000, kColour420, 3);
    // Start of image (2), the frame marker (2) and a frame segment of 8 + 3 x 3 = 17 bytes end at
    // 21, where the scan marker begins.
    const qsizetype frameEnd = 2 + 2 + 8 + 9;
    const struct {
        const char* name;
        QByteArray stray;
        qsizetype at;
    } cases[] = {
        {"two zero bytes after the start of image", QByteArray(2, '\0'), 2},
        {"text before the frame", QByteArray("stray"), 2},
        {"fill bytes before the frame", QByteArray(3, '\xFF'), 2},
        {"stuffed FF 00 before the frame", QByteArray("\xFF\x00", 2), 2},
        {"zero bytes between frame and scan", QByteArray(5, '\0'), frameEnd},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray bytes = head;
        // Inserting at 2 puts the stray bytes before the frame marker; at frameEnd, between frame
        // and scan.
        bytes.insert(c.at, c.stray);
        const std::optional<JpegFrame> frame = readJpegFrame(bytes);
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->size, QSize(40000, 40000));
        EXPECT_TRUE(frame->multiScan);
        // 40000 / 8 = 5000 luminance blocks a side; 4:2:0 chroma has 2500 a side in each of two
        // components.
        EXPECT_EQ(frame->coefficientBytes, (5000LL * 5000 + 2 * 2500 * 2500) * 128);
    }
}

TEST(JpegFrameTest, headers_that_stop_early_or_are_no_jpeg_give_nothing)
{
    // A frame is only reported when a scan header follows it, so cutting at 21 bytes, just before
    // the scan, gives nothing. A segment length counts its own two bytes, so a length of 0 is
    // impossible.
    const QByteArray whole = jpegHead(0xC2, 800, 800, kColour420, 3);
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"start of image only", whole.left(2)},
        {"cut inside the frame header", whole.left(12)},
        {"cut before the scan", whole.left(2 + 2 + 8 + 9)},
        {"no jpeg", QByteArray("GIF89a and more bytes")},
        {"scan before any frame", QByteArray("\xFF\xD8\xFF\xDA\x00\x08\x01\x01\x00\x00\x3F\x00", 12)},
        {"frame of no components", jpegHead(0xC2, 800, 800, {}, 0)},
        {"segment of length 0 before the frame", QByteArray("\xFF\xD8\xFF\xE5\x00\x00", 6) + whole.mid(2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(readJpegFrame(c.bytes));
    }
}

} // namespace
