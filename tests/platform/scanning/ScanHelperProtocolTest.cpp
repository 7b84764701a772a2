// SPDX-License-Identifier: GPL-2.0-or-later
// The messages between the program and its scan helper: every kind comes back as it went, and
// what is broken, foreign or cut short is refused or waited for, never half read.

#include <QtEndian>

#include <gtest/gtest.h>

#include <vector>

#include "QtPrinting.h"
#include "platform/scanning/ScanHelperProtocol.h"

using namespace ScanHelperProtocol;

namespace {

using Status = Decoded::Status;

// A range from 1 to 1200 with a step of 0.5, so the round trip in kEveryKind also has to carry
// fractional bounds and steps.
ResolutionChoice::Constraint range()
{
    ResolutionChoice::Constraint constraint;
    constraint.kind = ResolutionChoice::Constraint::Kind::Range;
    constraint.minimum = 1;
    constraint.maximum = 1200;
    constraint.step = 0.5;
    return constraint;
}

// A list with the non-whole value 150.5 among whole ones, for the same reason.
ResolutionChoice::Constraint list()
{
    ResolutionChoice::Constraint constraint;
    constraint.kind = ResolutionChoice::Constraint::Kind::List;
    constraint.values = {75, 150.5, 300};
    return constraint;
}

// At least one message of each kind, with edge values beside ordinary ones: empty and non-ASCII
// device names, settings of all four value types (text, whole number, switch, fraction), an empty
// path with resolution 0, an empty device name, a total of -1, a missing resolution, and an ended
// scan with and without a reason.
const std::vector<Message> kEveryKind = {
    ListDevices{},
    OpenDevice{QStringLiteral("test:0"),
               {{"source", QStringLiteral("ADF")}, {"depth", 16}, {"hand-scanner", true}, {"tl-x", 2.5}}},
    OpenDevice{QStringLiteral("net:gerät/ä"), {}},
    StartScan{300, QStringLiteral("/tmp/kaleoform-x/scanfiletmp.bmp")},
    StartScan{0, QString()},
    CancelScan{},
    DevicesFound{{{QStringLiteral("test:0"), QStringLiteral("Noname frontend-tester")}, {QStringLiteral("b"), {}}}, {}},
    DevicesFound{{}, QStringLiteral("Es wurde kein Scanner gefunden.")},
    DeviceOpened{range(), {}},
    DeviceOpened{list(), {}},
    DeviceOpened{std::nullopt, QStringLiteral("Das Gerät ist belegt.")},
    ScanProgress{120, 2000},
    ScanProgress{0, -1},
    ScanEnded{},
    ScanEnded{QStringLiteral("Im Vorlageneinzug ist Papier gestaut.")},
};

TEST(ScanHelperProtocol, every_kind_of_message_comes_back_as_it_went_also_from_a_stream)
{
    QByteArray stream;
    // Each frame alone must start with kVersion, decode to an equal message and use up exactly its
    // own bytes; then it is appended to the stream for the second half.
    for (const Message& message : kEveryKind) {
        const QByteArray frame = encode(message);
        EXPECT_EQ(quint8(frame[0]), kVersion);
        const Decoded decoded = decode(frame);
        ASSERT_EQ(decoded.status, Status::Message) << message.index();
        EXPECT_EQ(*decoded.message, message) << message.index();
        EXPECT_EQ(decoded.used, frame.size());
        stream += frame;
    }
    // Back to back, as they come through the pipe.
    std::vector<Message> read;
    // Decodes from the front and drops the used bytes until the status is no longer Message; on
    // the emptied stream that is NeedMore, as a 0-byte input is in the next test. Both checks
    // below then show that no frame took bytes from the next one.
    for (Decoded decoded = decode(stream); decoded.status == Status::Message; decoded = decode(stream)) {
        read.push_back(*decoded.message);
        stream.remove(0, decoded.used);
    }
    EXPECT_EQ(read, kEveryKind);
    EXPECT_TRUE(stream.isEmpty());
}

TEST(ScanHelperProtocol, a_frame_cut_short_waits_for_the_rest)
{
    const QByteArray frame = encode(DevicesFound{{{QStringLiteral("test:0"), QStringLiteral("Test")}}, {}});
    // Every prefix, from no bytes through a partial header up to one byte short of the whole
    // frame, must wait rather than be refused or decoded.
    for (qsizetype size = 0; size < frame.size(); ++size)
        EXPECT_EQ(decode(frame.first(size)).status, Status::NeedMore) << size << " bytes";
}

// Builds a frame by hand: version byte, kind byte, little-endian content length, then the content.
// A negative statedLength writes the real size; any other value lets the header claim a length the
// content does not have.
QByteArray frameOf(quint8 version, quint8 kind, const QByteArray& content, qint64 statedLength = -1)
{
    QByteArray frame;
    frame.append(char(version));
    frame.append(char(kind));
    char length[4];
    qToLittleEndian(quint32(statedLength < 0 ? content.size() : statedLength), length);
    frame.append(length, 4);
    return frame + content;
}

// Little-endian four bytes, used to forge counts and text lengths inside content.
QByteArray u32(quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    return QByteArray(bytes, 4);
}

TEST(ScanHelperProtocol, broken_foreign_and_oversized_frames_are_refused)
{
    // Real contents are taken by cutting kHeaderSize bytes off encoded frames, and kind numbers
    // are read from byte 1 of encoded messages, so the cases follow the encoder rather than fixed
    // numbers.
    const QByteArray progress = encode(ScanProgress{1, 2}).mid(kHeaderSize);
    const QByteArray ended = encode(ScanEnded{QStringLiteral("abc")}).mid(kHeaderSize);
    const quint8 progressKind = quint8(encode(ScanProgress{}).at(1));
    const quint8 endedKind = quint8(encode(ScanEnded{}).at(1));
    const quint8 devicesKind = quint8(encode(DevicesFound{}).at(1));
    const quint8 openKind = quint8(encode(OpenDevice{}).at(1));
    const quint8 openedKind = quint8(encode(DeviceOpened{}).at(1));
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    // A foreign version is refused from its first byte alone, and an oversized stated length from
    // the header alone, before any content arrives. Counts such as 0x10000000 devices or
    // 0x40000000 settings are given only a few bytes of content, and the text length 0xffffffff
    // must be refused instead of being taken as negative.
    const std::vector<Case> cases = {
        {"another version", frameOf(kVersion + 1, progressKind, progress)},
        {"another version, header only begun", QByteArray(1, char(kVersion + 1))},
        {"kind 0", frameOf(kVersion, 0, {})},
        {"unknown kind", frameOf(kVersion, 200, {})},
        {"longer than allowed", frameOf(kVersion, endedKind, {}, qint64(kMaxContent) + 1)},
        {"content shorter than its kind needs", frameOf(kVersion, progressKind, progress.first(5))},
        {"content longer than its kind needs", frameOf(kVersion, progressKind, progress + 'x')},
        {"text longer than the frame", frameOf(kVersion, endedKind, u32(1000) + "abc")},
        {"text length with the top bit set", frameOf(kVersion, endedKind, u32(0xffffffffu) + "abc")},
        {"text cut short", frameOf(kVersion, endedKind, ended.first(ended.size() - 1))},
        {"more devices than the frame holds", frameOf(kVersion, devicesKind, u32(0x10000000) + u32(0))},
        {"more settings than the frame holds", frameOf(kVersion, openKind, u32(0) + u32(0x40000000))},
        {"a setting of an unknown type", frameOf(kVersion, openKind, u32(0) + u32(1) + u32(1) + "x" + char(9))},
        {"a switch neither on nor off",
         frameOf(kVersion, openKind, u32(0) + u32(1) + u32(1) + "x" + char(0) + char(2))},
        {"a resolution neither present nor absent", frameOf(kVersion, openedKind, QByteArray(1, char(2)) + u32(0))},
        {"an unknown kind of resolution", frameOf(kVersion, openedKind, QByteArray(1, char(1)) + char(7) + u32(0))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Decoded decoded = decode(c.bytes);
        // Refused, not NeedMore: waiting for more bytes would not turn any of these into a valid
        // frame.
        EXPECT_EQ(decoded.status, Status::Refused);
        EXPECT_FALSE(decoded.message);
    }
}

} // namespace
