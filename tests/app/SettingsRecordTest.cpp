// SPDX-License-Identifier: GPL-2.0-or-later
#include <QBuffer>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/settings/ProgramOptions.h"
#include "core/settings/SettingsRecord.h"

namespace {

// A record with a fractional left and formats[5] set to 255, so the doubles, offsets and option
// bytes all show distinct values in the encoded bytes.
SettingsRecord sampleRecord()
{
    SettingsRecord record;
    record.top = 1500;
    record.left = 2250.5;
    record.height = 7800;
    record.width = 9000;
    record.keepAspect = 1;
    record.cutMarks = 0;
    record.rotate = 1;
    record.formats[5] = 255;
    return record;
}

TEST(SettingsRecord, encodes_44_little_endian_bytes_at_their_offsets)
{
    const QByteArray bytes = SettingsCodec::encode(sampleRecord());
    // 32 bytes for four doubles, then 3 check bytes and 9 format bytes.
    ASSERT_EQ(bytes.size(), 44);
    // 1500.0 is 0x4097700000000000; little-endian puts the low byte first.
    EXPECT_EQ(bytes.mid(0, 8), QByteArray::fromHex("0000000000709740"));
    EXPECT_EQ(bytes.mid(16, 8), QByteArray::fromHex("000000000078be40")); // 7800.0
    // Check bytes at 32 … 34, then format1 … format9 with format6 (offset 40) chosen.
    EXPECT_EQ(bytes.mid(32, 12), QByteArray::fromHex("0100010000000000ff000000"));
}

TEST(SettingsRecord, round_trips_through_a_device)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    ASSERT_TRUE(SettingsCodec::write(buffer, sampleRecord()));
    buffer.seek(0);
    const SettingsReadResult result = SettingsCodec::read(buffer);
    EXPECT_TRUE(result.placeUsable);
    // All 12 bytes after the 32-byte place count as option bytes.
    EXPECT_EQ(result.optionBytesRead, 12);
    EXPECT_EQ(result.record, sampleRecord());
}

TEST(SettingsRecord, bytes_after_the_record_are_not_read)
{
    // 84 extra bytes follow a full record.
    QByteArray bytes = SettingsCodec::encode(sampleRecord()) + QByteArray(84, '\x7f');
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    EXPECT_EQ(SettingsCodec::read(buffer).record, sampleRecord());
    // Reading stops at byte 44 and leaves the rest of the device unread.
    EXPECT_EQ(buffer.pos(), 44);
}

TEST(SettingsRecord, short_files_keep_what_they_hold)
{
    const QByteArray full = SettingsCodec::encode(sampleRecord());
    struct Case {
        int length;
        bool placeUsable;
        int optionBytes;
    };
    // The place needs all 32 bytes; after that each further byte counts as one option byte, so 35
    // gives 3 and 43 gives 11, one short of the last format.
    const Case cases[] = {{0, false, 0}, {20, false, 0}, {31, false, 0}, {32, true, 0}, {35, true, 3}, {43, true, 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        const SettingsReadResult result = SettingsCodec::decode(full.left(c.length));
        EXPECT_EQ(result.placeUsable, c.placeUsable);
        EXPECT_EQ(result.optionBytesRead, c.optionBytes);
        // The third option byte, at offset 34, is rotate, so any file of 35 bytes or more brings
        // it back.
        if (c.optionBytes >= 3) {
            EXPECT_EQ(result.record.rotate, 1);
        }
    }
}

TEST(SettingsRecord, a_place_that_cannot_be_a_window_is_not_usable)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        double top, left, height, width;
    };
    // Each row spoils one coordinate of an otherwise valid record: not a number, infinite, far too
    // large or far away, negative, or zero.
    const Case cases[] = {
        {"nan_top", nan, 0, 7800, 9000},      {"infinite_left", 0, -inf, 7800, 9000}, {"huge_width", 0, 0, 7800, 1e300},
        {"far_away_top", 5e7, 0, 7800, 9000}, {"negative_height", 0, 0, -1, 9000},    {"zero_width", 0, 0, 7800, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SettingsRecord record = sampleRecord();
        record.top = c.top;
        record.left = c.left;
        record.height = c.height;
        record.width = c.width;
        const SettingsReadResult result = SettingsCodec::decode(SettingsCodec::encode(record));
        EXPECT_FALSE(result.placeUsable);
        // A bad place does not cost the options, which decode on their own.
        EXPECT_EQ(result.optionBytesRead, 12); // the option bytes stay usable
        EXPECT_EQ(result.record.formats[5], 255);
    }
}

} // namespace

TEST(ProgramOptions, the_options_file_reads_back_what_was_written_and_forgives_other_text)
{
    // Both values must survive toText followed by fromText.
    for (const bool on : {false, true}) {
        ProgramOptions options;
        options.turnPicturesByShape = on;
        EXPECT_EQ(ProgramOptions::fromText(options.toText()), options);
    }
    EXPECT_EQ(ProgramOptions{}.toText(), QByteArray("[Optionen]\nBilderAutomatischDrehen=0\n"));
    // Empty text gives off; CRLF endings and spaces around '=' still read 1; with the key twice
    // the earlier 1 does not stand; a value that is not a digit gives off; an unknown key and a
    // stray 0xff byte are passed over without failure.
    const struct {
        const char* text;
        bool turn;
    } rows[] = {
        {"", false},
        {"[Optionen]\r\nBilderAutomatischDrehen = 1\r\n", true},
        {"BilderAutomatischDrehen=1\nBilderAutomatischDrehen=0\n", false},
        {"BilderAutomatischDrehen=ja\n", false},
        {"Unbekannt=1\n\xff", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(ProgramOptions::fromText(QByteArray(row.text)).turnPicturesByShape, row.turn);
    }
}
