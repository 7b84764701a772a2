// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QRgb>
#include <QSize>

#include <array>

// BMP files laid out byte by byte, for the layouts Qt's writer never makes: bit masks, 16-bit
// pixels, run-length data, short colour tables and embedded colour profiles.
namespace BmpBytes {

struct Layout {
    QSize size;
    int bitCount = 24;
    quint32 compression = 0;
    quint32 headerSize = 40;        // 40, or 108 / 124 for the version-4 and version-5 headers
    std::array<quint32, 4> masks{}; // red, green, blue, alpha: after a 40-byte header (the alpha
                                    // mask only with compression 6), inside a longer one
    QList<QRgb> palette;            // written as it is, however many colours the pixels use
    QByteArray profile;             // an ICC profile embedded after the pixels (version-5 header)
    bool topDown = false;           // a negative height
};

// The file: file header, info header, masks, colour table, `pixels` as given, then the profile.
QByteArray file(const Layout& layout, const QByteArray& pixels);

// Rows of 16- or 32-bit pixel values, each row padded to four bytes, in the order given.
QByteArray packedRows(const QList<QList<quint32>>& rows, int bitCount);

} // namespace BmpBytes
