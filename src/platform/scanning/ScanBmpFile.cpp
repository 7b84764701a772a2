// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/scanning/ScanBmpFile.h"

#include <QSaveFile>
#include <QtEndian>

#include <cmath>
#include <cstring>

namespace {

// The 14-byte file header plus this 124-byte information header gives the 138 bytes of
// kPixelOffset, where the pixel data starts.
constexpr quint32 kInfoHeaderSize = 124;
constexpr quint32 kSrgb = 0x73524742;  // colour space "sRGB"
constexpr quint32 kIntentPictures = 4; // rendering intent for photographs
constexpr double kMetresPerInch = 0.0254;

// Each BMP row is padded to a multiple of four bytes: a width of 5 pixels is 15 bytes, and (15 +
// 3) / 4 * 4 gives a stride of 16.
qsizetype strideFor(int width)
{
    return (qsizetype(width) * 3 + 3) / 4 * 4;
}

} // namespace

// m_row holds a whole padded row; its padding bytes stay zero because appendRow copies only width
// * 3 bytes into it, and the scratch name's XXXXXX is filled in by QTemporaryFile.
ScanBmpFile::ScanBmpFile(QString path, int width, int dotsPerInch)
    : m_path(std::move(path))
    , m_scratch(m_path + kScratchSuffix)
    , m_width(width)
    , m_dotsPerInch(dotsPerInch)
    , m_row(strideFor(width), '\0')
{
}

// Only the fields set below are written; every other byte of the 138 stays zero. A positive height
// marks the rows as bottom-up. For example, 300 dpi gives lround(300 / 0.0254) = 11811 pixels per
// metre.
QByteArray ScanBmpFile::header(int width, int rows, int dotsPerInch)
{
    QByteArray bytes(kPixelOffset, '\0');
    const auto put32 = [&bytes](qsizetype offset, quint32 value) { qToLittleEndian(value, bytes.data() + offset); };
    const auto put16 = [&bytes](qsizetype offset, quint16 value) { qToLittleEndian(value, bytes.data() + offset); };
    const qint64 pixelBytes = qint64(strideFor(width)) * rows;
    const quint32 pixelsPerMetre = quint32(std::lround(dotsPerInch / kMetresPerInch));
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(2, quint32(kPixelOffset + pixelBytes));
    put32(10, quint32(kPixelOffset));
    put32(14, kInfoHeaderSize);
    put32(18, quint32(width));
    put32(22, quint32(rows));
    put16(26, 1);
    put16(28, 24);
    put32(30, 0); // uncompressed
    put32(34, quint32(pixelBytes));
    put32(38, pixelsPerMetre);
    put32(42, pixelsPerMetre);
    put32(70, kSrgb);
    put32(122, kIntentPictures);
    return bytes;
}

bool ScanBmpFile::open()
{
    // Resets the count so that a reopened file starts with no rows.
    m_rows = 0;
    return m_scratch.open();
}

bool ScanBmpFile::appendRow(const uchar* bgr)
{
    std::memcpy(m_row.data(), bgr, std::size_t(m_width) * 3);
    if (m_scratch.write(m_row) != m_row.size())
        return false;
    ++m_rows;
    return true;
}

// The header can only be written here, once the row count is known. Rows are then copied from the
// scratch file last-appended first, which turns the top-down order of appendRow into bottom-up
// order, with m_row reused as the read buffer. QSaveFile replaces the file at m_path only on
// commit().
bool ScanBmpFile::finish()
{
    if (!m_scratch.isOpen())
        return false;
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly) || file.write(header(m_width, m_rows, m_dotsPerInch)) != kPixelOffset)
        return false;
    const qsizetype stride = m_row.size();
    for (int row = m_rows - 1; row >= 0; --row) {
        if (!m_scratch.seek(qint64(row) * stride) || m_scratch.read(m_row.data(), stride) != stride
            || file.write(m_row) != stride)
            return false; // the unfinished file goes with `file`
    }
    m_scratch.close();
    return file.commit();
}

void ScanBmpFile::abandon()
{
    // Only closes the scratch file; nothing is written at m_path.
    m_scratch.close();
}
