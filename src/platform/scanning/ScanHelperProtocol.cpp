// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/scanning/ScanHelperProtocol.h"

#include <QtEndian>

#include <bit>

namespace ScanHelperProtocol {

namespace {

// The kinds of message, as they go over the pipe; the order of Message's alternatives.
enum Kind : quint8 {
    // Numbering starts at 1, so a kind byte of zero is refused by decode().
    kListDevices = 1,
    kOpenDevice,
    kStartScan,
    kCancelScan,
    kDevicesFound,
    kDeviceOpened,
    kScanProgress,
    kScanEnded,
    // One past the last kind. decode() refuses any kind byte at or above it, so a new kind must be
    // placed before it.
    kKindAfterLast
};

// The kinds of value a device setting has.
enum ValueKind : quint8 { kBool, kInt, kDouble, kText };

// Collects a message's content in little-endian order; frame() then puts the six-byte header in
// front. Example: a ScanEnded with an empty reason has content 00 00 00 00 (a zero text length)
// and becomes the frame 01 08 04 00 00 00 00 00 00 00, since kScanEnded is 8.
class Writer {
public:
    void u8(quint8 value) { m_bytes.append(char(value)); }
    void u32(quint32 value)
    {
        char bytes[4];
        qToLittleEndian(value, bytes);
        m_bytes.append(bytes, 4);
    }
    // A negative number travels as its two's-complement bits, so -1 becomes FF FF FF FF;
    // Reader::i32() casts it back.
    void i32(qint32 value) { u32(quint32(value)); }
    void f64(double value)
    {
        char bytes[8];
        // The double's exact bit pattern is sent, so Reader::f64() gets back the same value bit
        // for bit.
        qToLittleEndian(std::bit_cast<quint64>(value), bytes);
        m_bytes.append(bytes, 8);
    }
    void bytes(const QByteArray& value)
    {
        // The length counts bytes, not characters; for text() it is the UTF-8 size, so "ä" counts
        // 2.
        u32(quint32(value.size()));
        m_bytes.append(value);
    }
    void text(const QString& value) { bytes(value.toUtf8()); }

    // The header is built in a separate Writer, so the content stays as it is. The length field is
    // the content's byte count; the kMaxContent limit is applied only by decode() on the reading
    // side.
    QByteArray frame(Kind kind) const
    {
        Writer header;
        header.u8(kVersion);
        header.u8(kind);
        header.u32(quint32(m_bytes.size()));
        return header.m_bytes + m_bytes;
    }

private:
    QByteArray m_bytes;
};

// Reads the content of one frame; any read past its end, or a count that cannot fit into what
// is left, marks it as failed, and every later read then gives zeros.
class Reader {
public:
    explicit Reader(QByteArrayView bytes)
        : m_bytes(bytes)
    {
    }

    bool ok() const { return m_ok; }
    // decode() needs this to refuse content that has bytes left over after its kind's fields.
    bool atEnd() const { return m_at == m_bytes.size(); }

    quint8 u8()
    {
        if (!take(1))
            return 0;
        // take() has already moved m_at past the byte, so the value sits at m_at - 1.
        return quint8(m_bytes[m_at - 1]);
    }
    quint32 u32()
    {
        if (!take(4))
            return 0;
        return qFromLittleEndian<quint32>(m_bytes.data() + m_at - 4);
    }
    qint32 i32() { return qint32(u32()); }
    double f64()
    {
        if (!take(8))
            return 0;
        return std::bit_cast<double>(qFromLittleEndian<quint64>(m_bytes.data() + m_at - 8));
    }
    QByteArray bytes()
    {
        // If the length read fails, it gives 0, and take(0) then fails too because m_ok is already
        // false, so the result is empty.
        const quint32 size = u32();
        if (!take(size))
            return {};
        return m_bytes.sliced(m_at - size, size).toByteArray();
    }
    QString text() { return QString::fromUtf8(bytes()); }
    // A count of items each at least `itemSize` bytes long.
    quint32 count(quint32 itemSize)
    {
        const quint32 value = u32();
        // The product is formed in 64 bits so that a huge count cannot wrap around. Example: a
        // count of 0x40000000 items of 8 bytes asks for 8 GiB, more than any content can hold, so
        // the reader fails before any loop runs or allocates.
        if (quint64(value) * itemSize > quint64(m_bytes.size() - m_at)) {
            m_ok = false;
            return 0;
        }
        return value;
    }
    void fail() { m_ok = false; }

private:
    bool take(quint64 size)
    {
        // m_bytes.size() - m_at never goes negative, because m_at only grows by sizes that passed
        // this check. Once m_ok is false, every later take fails.
        if (!m_ok || size > quint64(m_bytes.size() - m_at)) {
            m_ok = false;
            return false;
        }
        m_at += qsizetype(size);
        return true;
    }

    QByteArrayView m_bytes;
    qsizetype m_at = 0;
    bool m_ok = true;
};

// The name goes as raw bytes, then one ValueKind byte, then the value. Any type other than Bool,
// Int or Double is sent via toString(), so it arrives as a QString.
void writeSetting(Writer& out, const DeviceSetting& setting)
{
    out.bytes(setting.name);
    switch (setting.value.typeId()) {
    case QMetaType::Bool:
        out.u8(kBool);
        out.u8(setting.value.toBool() ? 1 : 0);
        return;
    case QMetaType::Int:
        out.u8(kInt);
        out.i32(setting.value.toInt());
        return;
    case QMetaType::Double:
        out.u8(kDouble);
        out.f64(setting.value.toDouble());
        return;
    default:
        out.u8(kText);
        out.text(setting.value.toString());
        return;
    }
}

// A bool byte other than 0 or 1, or an unknown value kind, fails the reader. The partly filled
// setting is still returned, but decode() refuses the whole frame.
DeviceSetting readSetting(Reader& in)
{
    DeviceSetting setting;
    setting.name = in.bytes();
    switch (in.u8()) {
    case kBool: {
        const quint8 flag = in.u8();
        if (flag > 1)
            in.fail();
        setting.value = flag == 1;
        break;
    }
    case kInt:
        setting.value = in.i32();
        break;
    case kDouble:
        setting.value = in.f64();
        break;
    case kText:
        setting.value = in.text();
        break;
    default:
        in.fail();
    }
    return setting;
}

// The layout is a presence byte (0 or 1), then the kind byte, the number of values, the values
// themselves, and minimum, maximum and step, which are written whatever the kind.
void writeConstraint(Writer& out, const std::optional<ResolutionChoice::Constraint>& constraint)
{
    if (!constraint) {
        out.u8(0);
        return;
    }
    out.u8(1);
    out.u8(quint8(constraint->kind));
    out.u32(quint32(constraint->values.size()));
    for (const double value : constraint->values)
        out.f64(value);
    out.f64(constraint->minimum);
    out.f64(constraint->maximum);
    out.f64(constraint->step);
}

std::optional<ResolutionChoice::Constraint> readConstraint(Reader& in)
{
    const quint8 present = in.u8();
    if (present == 0)
        return std::nullopt;
    if (present != 1) {
        in.fail();
        return std::nullopt;
    }
    ResolutionChoice::Constraint constraint;
    const quint8 kind = in.u8();
    // Any kind byte above Kind::Range fails the reader.
    if (kind > quint8(ResolutionChoice::Constraint::Kind::Range))
        in.fail();
    constraint.kind = ResolutionChoice::Constraint::Kind(kind);
    // Each value takes 8 bytes, so a count larger than the remaining bytes divided by 8 fails
    // before the loop starts.
    const quint32 values = in.count(8);
    for (quint32 i = 0; i < values; ++i)
        constraint.values << in.f64();
    constraint.minimum = in.f64();
    constraint.maximum = in.f64();
    constraint.step = in.f64();
    return constraint;
}

// std::visit picks the overload for the alternative the message holds. Each overload writes its
// fields in exactly the order readContent() reads them for the same kind.
struct Encoder {
    QByteArray operator()(const ListDevices&) const { return Writer().frame(kListDevices); }
    QByteArray operator()(const OpenDevice& m) const
    {
        Writer out;
        out.text(m.name);
        out.u32(quint32(m.settings.size()));
        for (const DeviceSetting& setting : m.settings)
            writeSetting(out, setting);
        return out.frame(kOpenDevice);
    }
    QByteArray operator()(const StartScan& m) const
    {
        Writer out;
        out.i32(m.dotsPerInch);
        out.text(m.bmpPath);
        return out.frame(kStartScan);
    }
    QByteArray operator()(const CancelScan&) const { return Writer().frame(kCancelScan); }
    QByteArray operator()(const DevicesFound& m) const
    {
        Writer out;
        out.u32(quint32(m.devices.size()));
        for (const ScanDevice& device : m.devices) {
            out.text(device.name);
            out.text(device.label);
        }
        out.text(m.reason);
        return out.frame(kDevicesFound);
    }
    QByteArray operator()(const DeviceOpened& m) const
    {
        Writer out;
        writeConstraint(out, m.resolution);
        out.text(m.reason);
        return out.frame(kDeviceOpened);
    }
    QByteArray operator()(const ScanProgress& m) const
    {
        Writer out;
        out.i32(m.rows);
        out.i32(m.expectedRows);
        return out.frame(kScanProgress);
    }
    QByteArray operator()(const ScanEnded& m) const
    {
        Writer out;
        out.text(m.reason);
        return out.frame(kScanEnded);
    }
};

// On any failure the reader hands out zeros and empty values, so the message built here may be
// incomplete; decode() throws it away whenever the reader is not ok.
Message readContent(Kind kind, Reader& in)
{
    switch (kind) {
    case kListDevices:
        return ListDevices{};
    case kOpenDevice: {
        OpenDevice m;
        m.name = in.text();
        // The smallest setting is a 4-byte name length, 1 kind byte and 1 value byte (a bool), so
        // 6 bytes per setting bounds the count.
        const quint32 settings = in.count(4 + 1 + 1);
        // The loop stops at the first failure instead of reading zeros for the remaining settings.
        for (quint32 i = 0; i < settings && in.ok(); ++i)
            m.settings << readSetting(in);
        return m;
    }
    case kStartScan: {
        StartScan m;
        m.dotsPerInch = in.i32();
        m.bmpPath = in.text();
        return m;
    }
    case kCancelScan:
        return CancelScan{};
    case kDevicesFound: {
        DevicesFound m;
        // Each device is two texts, and each text needs at least its 4-byte length.
        const quint32 devices = in.count(4 + 4);
        for (quint32 i = 0; i < devices && in.ok(); ++i) {
            ScanDevice device;
            device.name = in.text();
            device.label = in.text();
            m.devices << device;
        }
        m.reason = in.text();
        return m;
    }
    case kDeviceOpened: {
        DeviceOpened m;
        m.resolution = readConstraint(in);
        m.reason = in.text();
        return m;
    }
    case kScanProgress: {
        ScanProgress m;
        m.rows = in.i32();
        m.expectedRows = in.i32();
        return m;
    }
    case kScanEnded:
        return ScanEnded{in.text()};
    default:
        // decode() already refuses kind bytes outside the known range. This branch fails the
        // reader as well, so the returned placeholder is never delivered.
        in.fail();
        return ListDevices{};
    }
}

} // namespace

QByteArray encode(const Message& message)
{
    return std::visit(Encoder{}, message);
}

// Example: for the bytes 01 08 04, the first two bytes can begin a frame but the header is
// incomplete, so the result is NeedMore. With the full 6-byte header announcing length 4 but only
// 8 bytes present, it is still NeedMore. At 10 bytes the result is Message with used = 10.
Decoded decode(QByteArrayView bytes)
{
    Decoded decoded;
    if (bytes.isEmpty())
        return decoded;
    // What has come so far is refused as soon as it cannot begin a frame.
    if (quint8(bytes[0]) != kVersion
        || (bytes.size() > 1 && (quint8(bytes[1]) == 0 || quint8(bytes[1]) >= kKindAfterLast))) {
        decoded.status = Decoded::Status::Refused;
        return decoded;
    }
    // The version and kind are checked as soon as they arrive, so a wrong stream is refused
    // without waiting for the full header.
    if (bytes.size() < kHeaderSize)
        return decoded;
    // The content length sits in header bytes 2 to 5.
    const quint32 length = qFromLittleEndian<quint32>(bytes.data() + 2);
    // This is checked before waiting for the content, so a frame announcing an oversized length is
    // refused at once instead of being waited on.
    if (length > kMaxContent) {
        decoded.status = Decoded::Status::Refused;
        return decoded;
    }
    if (bytes.size() - kHeaderSize < qsizetype(length))
        return decoded;
    // The reader sees only this frame's content, so it cannot consume the bytes of the frames that
    // follow.
    Reader in(bytes.sliced(kHeaderSize, length));
    Message message = readContent(Kind(quint8(bytes[1])), in);
    if (!in.ok() || !in.atEnd()) {
        decoded.status = Decoded::Status::Refused;
        return decoded;
    }
    decoded.status = Decoded::Status::Message;
    decoded.message = std::move(message);
    // The caller drops this many bytes and decodes again with whatever remains.
    decoded.used = kHeaderSize + qsizetype(length);
    return decoded;
}

} // namespace ScanHelperProtocol
