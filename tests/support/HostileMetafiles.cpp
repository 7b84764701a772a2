// SPDX-License-Identifier: GPL-2.0-or-later
#include "HostileMetafiles.h"

#include <QtEndian>

#include <algorithm>
#include <initializer_list>

#include "HostileBitmaps.h"
#include "platform/pictures/LittleEndian.h"

namespace HostileMetafiles {
namespace {

// 12.5 x 9.375 inches at 1440 units per inch: 1200 x 900 pixels at 96 dpi, the largest a
// picture is prepared at.
constexpr int kTwipsWide = 18000;
constexpr int kTwipsHigh = 13500;
// 18000 / 1440 × 96 = 1200 pixels, and 13500 / 1440 × 96 = 900.
constexpr int kPixelsWide = 1200;
constexpr int kPixelsHigh = 900;

using LittleEndian::appendU16;
using LittleEndian::appendU32;

// WMF records: the size in 16-bit words, the function, the parameters.
class WmfWriter {
public:
    // Builds the 22-byte placeable header first. It holds the key, handle 0, the bounding box from
    // 0,0 to 18000,13500, 1440 units per inch, a reserved zero, and a checksum that XORs the ten
    // 16-bit words before it.
    WmfWriter()
    {
        QByteArray placeable;
        appendU32(placeable, 0x9AC6CDD7);
        appendU16(placeable, 0);
        for (const int value : {0, 0, kTwipsWide, kTwipsHigh})
            appendU16(placeable, value);
        appendU16(placeable, 1440);
        appendU32(placeable, 0);
        quint16 checksum = 0;
        for (qsizetype i = 0; i < placeable.size(); i += 2)
            checksum ^= qFromLittleEndian<quint16>(placeable.constData() + i);
        appendU16(placeable, checksum);
        m_bytes = placeable;
        // The standard header starts here, after the 22 placeable bytes; finish() counts the file
        // size in words from this point only.
        m_headerAt = m_bytes.size();
        // 18 bytes is the 9-word header that finish() announces.
        m_bytes.append(QByteArray(18, '\0'));            // filled in by finish()
        // WMF parameters are stored in reverse order of the call's arguments. That is why the
        // extent lists height before width, and the Rectangle records below list bottom and right
        // first.
        record(0x020B, words({0, 0}));                   // SetWindowOrg
        record(0x020C, words({kTwipsHigh, kTwipsWide})); // SetWindowExt
    }

    static QByteArray words(std::initializer_list<int> values)
    {
        QByteArray bytes;
        for (const int value : values)
            appendU16(bytes, value);
        return bytes;
    }

    // A record's size counts its 4-byte size and 2-byte function as 3 words. Parameters of odd
    // length get one zero byte, so 5 bytes of parameters give a record of 6 words.
    void record(int function, const QByteArray& params)
    {
        const QByteArray even = params.size() % 2 ? params + '\0' : params;
        appendU32(m_bytes, 3 + even.size() / 2);
        appendU16(m_bytes, function);
        m_bytes.append(even);
        // Keeps the largest record so far, for the header's maximum-record field.
        m_largest = std::max<qint64>(m_largest, 3 + even.size() / 2);
    }

    // Counts the objects the file creates. None are deleted, so the header's object count has to
    // reach the highest handle used.
    void objectCreated() { ++m_objects; }

    // Ends with the 3-word end record, then fills the header: type, header size, version, file
    // size in words, object count cut to 0xFFFF and largest record. The header's last word stays
    // zero.
    QByteArray finish()
    {
        record(0x0000, {}); // end of file
        char* header = m_bytes.data() + m_headerAt;
        qToLittleEndian<quint16>(1, header);     // in memory
        qToLittleEndian<quint16>(9, header + 2); // header words
        qToLittleEndian<quint16>(0x0300, header + 4);
        qToLittleEndian<quint32>(quint32((m_bytes.size() - m_headerAt) / 2), header + 6);
        qToLittleEndian<quint16>(quint16(std::min(m_objects, 0xFFFF)), header + 10);
        qToLittleEndian<quint32>(quint32(m_largest), header + 12);
        return m_bytes;
    }

private:
    QByteArray m_bytes;
    qsizetype m_headerAt = 0;
    int m_objects = 0;
    qint64 m_largest = 0;
};

// EMF records: type, size in bytes, parameters.
class EmfWriter {
public:
    // The 88-byte header counts as the first record, which is why m_records starts at 1 before the
    // mapping and brush records are added.
    EmfWriter()
    {
        m_bytes = QByteArray(88, '\0'); // the header, filled in by finish()
        m_records = 1;
        record(17, {8});                        // SetMapMode: anisotropic
        record(9, {kTwipsWide, kTwipsHigh});    // SetWindowExtEx
        record(11, {kPixelsWide, kPixelsHigh}); // SetViewportExtEx
        record(39, {1, 0, 0xC8, 0});            // CreateBrushIndirect 1: solid red
        record(37, {1});                        // SelectObject 1
    }

    void record(int type, std::initializer_list<qint64> fields)
    {
        QByteArray params;
        for (const qint64 field : fields)
            appendU32(params, field);
        record(type, params);
    }

    // Record sizes include the 8 bytes of type and size. Callers keep the parameters a multiple of
    // four bytes: the field overload by construction, emfStretchedBitmap by padding.
    void record(int type, const QByteArray& params)
    {
        appendU32(m_bytes, type);
        appendU32(m_bytes, 8 + params.size());
        m_bytes.append(params);
        ++m_records;
    }

    QByteArray finish()
    {
        // The end record: no palette entries, their offset 16, and its own size 20 (8 + 12 bytes)
        // as the last field.
        record(14, {0, 16, 20}); // end of file
        char* header = m_bytes.data();
        const auto at32
            = [header](int offset, qint64 value) { qToLittleEndian<quint32>(quint32(value), header + offset); };
        at32(0, 1);
        at32(4, 88);
        // Bounds from 0 to 1199 and 0 to 899 are the 1200 x 900 pixels, counted inclusively.
        for (const auto& [offset, value] : {std::pair{8, 0}, {12, 0}, {16, kPixelsWide - 1}, {20, kPixelsHigh - 1}})
            at32(offset, value); // bounds, device pixels
        // 12.5 inches × 2540 = 31750 hundredths of a millimetre; 9.375 × 2540 = 23812.5, stored as
        // 23813.
        for (const auto& [offset, value] : {std::pair{24, 0}, {28, 0}, {32, 31750}, {36, 23813}})
            at32(offset, value); // frame, 0.01 mm
        at32(40, 0x464D4520);    // " EMF"
        at32(44, 0x10000);
        // Written after the end record was added, so the size and the record count cover the whole
        // file, header and end record included.
        at32(48, m_bytes.size());
        at32(52, m_records);
        qToLittleEndian<quint16>(2, header + 56); // handles
        // A reference device of 1024 x 768 pixels and 320 x 240 millimetres.
        at32(72, 1024);
        at32(76, 768);
        at32(80, 320);
        at32(84, 240);
        return m_bytes;
    }

private:
    QByteArray m_bytes;
    qint64 m_records = 0;
};

} // namespace

QByteArray wmfPatternBrushes(int count, QSize patternSize)
{
    const QByteArray dib = HostileBitmaps::rle8Dib(patternSize);
    WmfWriter wmf;
    for (int i = 0; i < count; ++i) {
        // Each record carries its own copy of the run-length bitmap, so the file grows by about
        // the bitmap's size for every brush, and each brush describes patternSize pixels.
        wmf.record(0x0142, WmfWriter::words({0, 0}) + dib); // DibCreatePatternBrush, colours
        wmf.objectCreated();
    }
    // Objects are numbered from 0, so count - 1 selects the last brush created.
    wmf.record(0x012D, WmfWriter::words({count - 1}));                    // SelectObject
    wmf.record(0x041B, WmfWriter::words({kTwipsHigh, kTwipsWide, 0, 0})); // Rectangle
    return wmf.finish();
}

QByteArray wmfStretchedBitmaps(int count, QSize bitmapSize)
{
    const QByteArray dib = HostileBitmaps::rle8Dib(bitmapSize);
    const int w = bitmapSize.width();
    const int h = bitmapSize.height();
    WmfWriter wmf;
    // StretchDIB: raster operation, colour use, source size and place, target size and place.
    const auto stretch = [&](int x, int y, int width, int height) {
        // The raster operation's two words are the low and high halves of 0x00CC0020, the same
        // copy code the EMF writer stores as one field.
        wmf.record(0x0F43, WmfWriter::words({0x0020, 0x00CC, 0, h, w, 0, 0, height, width, y, x}) + dib);
    };
    // Targets spread with the index: i = 13500 lands at x 13500, y 0, and x wraps at 18000.
    for (int i = 0; i < count; ++i)
        stretch(i % kTwipsWide, i % kTwipsHigh, 1, 1);
    stretch(0, 0, kTwipsWide, kTwipsHigh);
    return wmf.finish();
}

QByteArray wmfTextLines(int count)
{
    WmfWriter wmf;
    // Height -300, then width, escapement, orientation and weight 400. Eight zero bytes follow for
    // italic, underline, strike-out, charset, precisions, quality and pitch, then the face name
    // padded to 32 bytes: 50 bytes in all.
    QByteArray font = WmfWriter::words({-300, 0, 0, 0, 400}) + QByteArray(8, '\0') + QByteArray("Arial");
    font.append(QByteArray(32 - 5, '\0'));
    wmf.record(0x02FB, font); // CreateFontIndirect
    wmf.objectCreated();
    wmf.record(0x012D, WmfWriter::words({0})); // SelectObject
    const QByteArray text("Gr\xf6\xdf"
                          "e 10\xd7"
                          "15 Kaleoform"); // 21 bytes, padded
    for (int i = 0; i < count; ++i) {
        // x steps by 53 and stays below 17000, leaving 1000 twips on the right for the text; y
        // steps by 97 through the whole height.
        const int x = (i * 53) % (kTwipsWide - 1000);
        const int y = (i * 97) % kTwipsHigh;
        // TextOut parameters are the byte count, the string padded to an even length, then y and x
        // in reverse order: 2 + 22 + 4 = 28 bytes.
        wmf.record(0x0521, WmfWriter::words({int(text.size())}) + text + '\0' + WmfWriter::words({y, x}));
    }
    return wmf.finish();
}

QByteArray emfEllipses(int count, bool large)
{
    EmfWriter emf;
    // x stays below 18000 - w, so even a large ellipse, 9000 by 6750, ends inside the drawing.
    const int w = large ? kTwipsWide / 2 : 30; // 30 twips: two pixels at 96 dpi
    const int h = large ? kTwipsHigh / 2 : 30;
    for (int i = 0; i < count; ++i) {
        const int x = (i * 37) % (kTwipsWide - w);
        const int y = (i * 91) % (kTwipsHigh - h);
        emf.record(42, {x, y, x + w, y + h}); // Ellipse
    }
    return emf.finish();
}

QByteArray emfSavedStates(int count)
{
    EmfWriter emf;
    for (int i = 0; i < count; ++i)
        emf.record(33, {});                         // SaveDC
    // Comes after `count` 8-byte SaveDC records that are never restored; the rectangle uses the
    // red brush the constructor selected.
    emf.record(43, {0, 0, kTwipsWide, kTwipsHigh}); // Rectangle
    return emf.finish();
}

QByteArray emfStretchedBitmap(QSize claimed)
{
    QByteArray dib = HostileBitmaps::rle8Dib(QSize(16, 16));
    // rle8Dib has no file header, so width and height sit at offsets 4 and 8 of its info header,
    // while its pixel runs still describe 16 x 16.
    qToLittleEndian<qint32>(claimed.width(), dib.data() + 4);
    qToLittleEndian<qint32>(claimed.height(), dib.data() + 8);
    constexpr int kInfoAndPalette = 40 + 256 * 4;
    // 8 for type and size, 16 for bounds, 24 for the six place and size fields, 16 for the two
    // offsets and sizes, 4 for colours, 4 for the raster operation and 8 for the target size: 80.
    constexpr int kFixedSize = 80; // the record's fields before the bitmap, its type and size included
    QByteArray params;
    for (const int value : {0, 0, kPixelsWide - 1, kPixelsHigh - 1}) // bounds
        appendU32(params, value);
    for (const int value : {0, 0, 0, 0, 16, 16}) // target place, source place and size
        appendU32(params, value);
    appendU32(params, kFixedSize); // bitmap header
    appendU32(params, kInfoAndPalette);
    appendU32(params, kFixedSize + kInfoAndPalette); // pixels
    // For the default 16 x 16 bitmap this is 16 rows of 4 bytes plus the 2-byte end code: 66.
    appendU32(params, dib.size() - kInfoAndPalette);
    appendU32(params, 0);          // colours
    appendU32(params, 0x00CC0020); // SRCCOPY
    appendU32(params, kTwipsWide); // target size
    appendU32(params, kTwipsHigh);
    params.append(dib);
    // Records must be a multiple of four bytes long: 72 + 1064 + 66 = 1202 bytes of parameters get
    // two zeros, making 1204.
    if (params.size() % 4)
        params.append(QByteArray(4 - params.size() % 4, '\0'));
    EmfWriter emf;
    emf.record(81, params); // StretchDIBits
    return emf.finish();
}

} // namespace HostileMetafiles
