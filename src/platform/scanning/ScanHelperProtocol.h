// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>
#include <variant>

#include "platform/scanning/ResolutionChoice.h"
#include "platform/scanning/ScanDevice.h"

// What the program and its scan helper (kaleoform-scan, the one process that loads the
// scanner library) say to each other over the helper's standard input and output.
//
// Every message is one frame: the protocol's version (one byte), the kind of message (one
// byte), the length of its content (four bytes, little-endian) and the content. Numbers in the
// content are little-endian, texts a four-byte length and UTF-8. A frame of another version, of
// an unknown kind, longer than kMaxContent or whose content does not match its kind exactly is
// refused; the side that reads it stops talking to the other.
namespace ScanHelperProtocol {

inline constexpr quint8 kVersion = 1;
inline constexpr int kHeaderSize = 6;
inline constexpr quint32 kMaxContent = 1024 * 1024;

// From the program to the helper.
struct ListDevices {
    bool operator==(const ListDevices&) const = default;
};
struct OpenDevice {
    QString name;
    QList<DeviceSetting> settings;
    bool operator==(const OpenDevice&) const = default;
};
struct StartScan {
    int dotsPerInch = 0;
    QString bmpPath;
    bool operator==(const StartScan&) const = default;
};
struct CancelScan {
    bool operator==(const CancelScan&) const = default;
};

// From the helper to the program. A reason is empty on success, else German.
struct DevicesFound {
    QList<ScanDevice> devices;
    QString reason;
    bool operator==(const DevicesFound&) const = default;
};
struct DeviceOpened {
    std::optional<ResolutionChoice::Constraint> resolution;
    QString reason;
    bool operator==(const DeviceOpened&) const = default;
};
struct ScanProgress {
    int rows = 0;
    int expectedRows = -1;
    bool operator==(const ScanProgress&) const = default;
};
struct ScanEnded {
    QString reason; // empty: the BMP file is written
    bool operator==(const ScanEnded&) const = default;
};

using Message
    = std::variant<ListDevices, OpenDevice, StartScan, CancelScan, DevicesFound, DeviceOpened, ScanProgress, ScanEnded>;

QByteArray encode(const Message& message);

struct Decoded {
    enum class Status { Message, NeedMore, Refused };
    Status status = Status::NeedMore;
    std::optional<Message> message; // Status::Message
    qsizetype used = 0;             // bytes of the frame, Status::Message only
};

// Reads the frame at the start of `bytes`: a message, more bytes needed, or a refusal.
Decoded decode(QByteArrayView bytes);

} // namespace ScanHelperProtocol
