// SPDX-License-Identifier: GPL-2.0-or-later
#include "core/settings/SettingsRecord.h"

#include <QtEndian>

#include <cmath>
#include <cstring>

namespace SettingsCodec {
namespace {

// The four doubles top, left, height and width take 8 bytes each, so the option bytes begin at
// byte 32.
constexpr int kPlaceBytes = 32;
// The three check box bytes plus the nine format bytes fill bytes 32 to 43 of the 44-byte record.
constexpr int kOptionCount = 12;
// About 66000 pixels: no screen reaches that far, so a larger number is garbage.
constexpr double kFarOutsideAnyScreen = 1.0e6;

// The double's bit pattern is copied into a 64-bit integer and stored little-endian, so the bytes
// in the file do not depend on the machine's byte order.
void putDouble(char* at, double value)
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    qToLittleEndian(bits, at);
}

double getDouble(const char* at)
{
    const std::uint64_t bits = qFromLittleEndian<std::uint64_t>(at);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Gives pointers to the twelve option bytes in file order: keepAspect, cutMarks and rotate at
// indices 0 to 2, then formats[0] to formats[8] at 3 to 11. This lets encode and decode walk all
// option bytes with one index.
std::array<std::uint8_t*, kOptionCount> optionFields(SettingsRecord& record)
{
    std::array<std::uint8_t*, kOptionCount> fields{&record.keepAspect, &record.cutMarks, &record.rotate};
    for (std::size_t i = 0; i < record.formats.size(); ++i)
        fields[3 + i] = &record.formats[i];
    return fields;
}

bool isPlausiblePosition(double value)
{
    // NaN and infinities fail isfinite, and anything beyond a million twips in either direction is
    // treated as garbage.
    return std::isfinite(value) && std::abs(value) <= kFarOutsideAnyScreen;
}
bool isPlausibleSize(double value)
{
    // A width or height of zero or below cannot be a window.
    return isPlausiblePosition(value) && value > 0;
}

} // namespace

QByteArray encode(const SettingsRecord& record)
{
    // The 44 bytes start zero-filled, and every one of them is then overwritten.
    QByteArray bytes(SettingsRecord::kSize, '\0');
    char* data = bytes.data();
    putDouble(data + 0, record.top);
    putDouble(data + 8, record.left);
    putDouble(data + 16, record.height);
    putDouble(data + 24, record.width);
    // optionFields needs a non-const record, so the const input is copied to reach its bytes
    // through the same pointers.
    SettingsRecord copy = record;
    const auto fields = optionFields(copy);
    for (int i = 0; i < kOptionCount; ++i)
        data[kPlaceBytes + i] = char(*fields[std::size_t(i)]);
    return bytes;
}

bool write(QIODevice& device, const SettingsRecord& record)
{
    const QByteArray bytes = encode(record);
    // Succeeds only if all 44 bytes were written; a partial write counts as a failure.
    return device.write(bytes) == bytes.size();
}

SettingsReadResult decode(const QByteArray& bytes)
{
    SettingsReadResult result;
    // The place is read only when all four doubles are present; otherwise they stay 0 and
    // placeUsable stays false.
    if (bytes.size() >= kPlaceBytes) {
        const char* data = bytes.constData();
        result.record.top = getDouble(data + 0);
        result.record.left = getDouble(data + 8);
        result.record.height = getDouble(data + 16);
        result.record.width = getDouble(data + 24);
        result.placeUsable = isPlausiblePosition(result.record.top) && isPlausiblePosition(result.record.left)
            && isPlausibleSize(result.record.height) && isPlausibleSize(result.record.width);
    }
    // Counts the option bytes that lie past the place. For example, a 36-byte input gives 4
    // (keepAspect, cutMarks, rotate, formats[0]), fewer than 32 bytes gives 0, and more than 44 is
    // capped at 12. The option bytes not read keep their zero defaults.
    result.optionBytesRead = int(std::clamp<qsizetype>(bytes.size() - kPlaceBytes, 0, kOptionCount));
    const auto fields = optionFields(result.record);
    for (int i = 0; i < result.optionBytesRead; ++i)
        *fields[std::size_t(i)] = std::uint8_t(bytes[kPlaceBytes + i]);
    return result;
}

SettingsReadResult read(QIODevice& device)
{
    // Bytes beyond the record belong to nobody and are not read.
    return decode(device.read(SettingsRecord::kSize));
}

} // namespace SettingsCodec
