// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QIODevice>
#include <QRect>

#include <array>
#include <cstdint>
#include <optional>

// The 44-byte record of the settings file: the main window's place and size in twips and
// the values of its option controls. Little-endian, packed:
//   0 top, 8 left, 16 height, 24 width (IEEE doubles),
//   32 keepAspect, 33 cutMarks, 34 rotate, 35 … 43 format1 … format9 (bytes).
struct SettingsRecord {
    static constexpr int kSize = 44;

    double top = 0;
    double left = 0;
    double height = 0;
    double width = 0;
    std::uint8_t keepAspect = 0;
    std::uint8_t cutMarks = 0;
    std::uint8_t rotate = 0;
    std::array<std::uint8_t, 9> formats{};

    bool operator==(const SettingsRecord&) const = default;
};

// What a settings file yields. `record` holds what could be read. The window's place is
// usable only when the file holds all four numbers and they can be a window (finite, not
// far outside any screen, a positive size). Of the twelve option bytes only the first
// `optionBytesRead` came from the file; a short file keeps what it has.
struct SettingsReadResult {
    SettingsRecord record;
    bool placeUsable = false;
    int optionBytesRead = 0;
};

namespace SettingsCodec {

QByteArray encode(const SettingsRecord& record);
bool write(QIODevice& device, const SettingsRecord& record);

// Reads record 1 from the start of the device; never fails, but drops what is unreadable.
SettingsReadResult read(QIODevice& device);
SettingsReadResult decode(const QByteArray& bytes);

} // namespace SettingsCodec
