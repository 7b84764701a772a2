// SPDX-License-Identifier: GPL-2.0-or-later
#include "BadPictureCorpus.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtEndian>

#include "MetafileFixture.h"
#include "TestPictures.h"

namespace {

// Deterministic filler, so the corpus is the same on every run.
QByteArray noise(qsizetype size, quint32 seed)
{
    // Each byte is the top eight bits of the next state of a 32-bit linear congruential step,
    // whose multiply and add wrap modulo 2^32 because the arithmetic is unsigned. The top bits are
    // used because the low bits of such a step repeat with short periods. The same seed always
    // yields the same bytes, and different seeds give different garbage.
    QByteArray bytes(size, '\0');
    for (char& byte : bytes) {
        seed = seed * 1664525u + 1013904223u;
        byte = char(seed >> 24);
    }
    return bytes;
}

// Writes at byte offset `at` without a bounds check, so the caller must keep at + 2 within the
// array; data() also detaches a shared copy, so other copies keep their bytes.
void putU16(QByteArray& bytes, qsizetype at, quint16 value)
{
    qToLittleEndian<quint16>(value, bytes.data() + at);
}

void putU32(QByteArray& bytes, qsizetype at, quint32 value)
{
    qToLittleEndian<quint32>(value, bytes.data() + at);
}

// A 14-byte file header plus a 40-byte info header. The file size and the pixel offset are both
// 54, so no pixel data follows, while the header claims 60000 x 60000 pixels at 24 bits with one
// plane: 3.6e9 pixels, about 10.8 GB once decoded.
QByteArray bmpBomb()
{
    QByteArray bytes(54, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    putU32(bytes, 2, 54);
    putU32(bytes, 10, 54);
    putU32(bytes, 14, 40);
    putU32(bytes, 18, 60000);
    putU32(bytes, 22, 60000);
    putU16(bytes, 26, 1);
    putU16(bytes, 28, 24);
    return bytes;
}

// Six signature bytes, then a seven-byte screen descriptor whose width and height (offsets 6 and
// 8) claim 60000, then a ten-byte image descriptor (0x2C separator, width at 5, height at 7)
// claiming the same 3.6e9 pixels.
QByteArray gifBomb()
{
    QByteArray bytes("GIF89a", 6);
    bytes.append(QByteArray(7, '\0'));
    putU16(bytes, 6, 60000);
    putU16(bytes, 8, 60000);
    QByteArray image(10, '\0');
    image[0] = 0x2C;
    putU16(image, 5, 60000);
    putU16(image, 7, 60000);
    bytes.append(image);
    bytes.append("\x02\x02\x4C\x01\x00\x3B", 6); // minimal code size, one data block, trailer
    return bytes;
}

QByteArray jpegBomb(QByteArray jpeg)
{
    // In a baseline frame header the two marker bytes, two length bytes and one precision byte
    // come first, so the big-endian height sits at +5 and the width at +7. Without such a marker
    // the bytes come back unchanged.
    const qsizetype frame = jpeg.indexOf("\xFF\xC0");
    if (frame >= 0) {
        qToBigEndian<quint16>(60000, jpeg.data() + frame + 5);
        qToBigEndian<quint16>(60000, jpeg.data() + frame + 7);
    }
    return jpeg;
}

} // namespace

QStringList writeBadPictureCorpus(const QString& directory)
{
    // The scratch directory holds the two base metafiles only until this function returns; both
    // are read back into `bases` before that.
    QTemporaryDir scratch;
    const MetafileFixture drawing = MetafileFixture::standard();
    writeWmf(drawing, scratch.filePath("base.wmf"));
    writeEmf(drawing, scratch.filePath("base.emf"));

    const QImage sample = TestPictures::quadrants(QSize(64, 48));
    struct Base {
        const char* extension;
        QByteArray bytes;
        qsizetype keepForGarbage; // leading bytes kept so the kind is still recognised
    };
    const Base bases[] = {
        {"bmp", TestPictures::encode(sample, "bmp"), 2},
        {"gif", TestPictures::encode(sample, "gif"), 6},
        {"jpg", TestPictures::encode(sample, "jpeg"), 4},
        {"wmf", TestPictures::readBytes(scratch.filePath("base.wmf")), 4},
        {"emf", TestPictures::readBytes(scratch.filePath("base.emf")), 88},
    };

    QList<std::pair<QString, QByteArray>> files;
    files.append({"empty.bmp", QByteArray()});
    // Starts at 1 and rises once per kind, so each garbage file gets its own noise.
    quint32 seed = 1;
    for (const Base& base : bases) {
        const QString extension = QString::fromLatin1(base.extension);
        // The first half of a valid file, e.g. 1000 of 2000 bytes.
        files.append({"truncated." + extension, base.bytes.left(base.bytes.size() / 2)});
        // Always 16 bytes, which for a BMP is short of even its 54-byte headers.
        files.append({"header-only." + extension, base.bytes.left(16)});
        // Keeps just enough of the signature for the kind to be recognised, then 2000 bytes of
        // noise.
        files.append({"garbage." + extension, base.bytes.left(base.keepForGarbage) + noise(2000, seed++)});
    }
    // Cut inside the compressed data, after complete headers: decoders show a grey rest.
    QImage speckled = TestPictures::quadrants(QSize(256, 192));
    // One noise byte per pixel, 256 x 192 = 49152, with seed 99 so it differs from the garbage
    // seeds 1 to 5. XOR with a value below 256 changes only the blue channel, which keeps the JPEG
    // from compressing well, so cutting at three quarters lands inside the scan.
    const QByteArray speckles = noise(speckled.width() * speckled.height(), 99);
    for (int y = 0; y < speckled.height(); ++y) {
        for (int x = 0; x < speckled.width(); ++x)
            speckled.setPixel(x, y, speckled.pixel(x, y) ^ uchar(speckles[y * speckled.width() + x]));
    }
    const QByteArray photo = TestPictures::encode(speckled, "jpeg");
    files.append({"cut-in-scan.jpg", photo.left(photo.size() * 3 / 4)});
    files.append({"bomb.bmp", bmpBomb()});
    files.append({"bomb.gif", gifBomb()});
    // Indexes 2, 3 and 4 of `bases` are the JPEG, WMF and EMF entries, so the array's order must
    // not change.
    files.append({"bomb.jpg", jpegBomb(bases[2].bytes)});
    files.append({"text.gif", QByteArray("Dies ist kein Bild.\n")});

    const QByteArray& wmf = bases[3].bytes;
    const QByteArray& emf = bases[4].bytes;
    // A WMF's closing record is six bytes long, so this leaves the record list without its end.
    files.append({"no-end.wmf", wmf.left(wmf.size() - 6)});
    QByteArray hugeRecord = wmf;
    // 22 bytes of placeable header, then 18 of standard header, put the first record's size field
    // (counted in 16-bit words) at 40; 0x7FFFFFFF words claims about 4 GiB.
    putU32(hugeRecord, 22 + 18, 0x7FFFFFFF); // the first record after the two headers
    files.append({"huge-record-size.wmf", hugeRecord});
    files.append({"no-end.emf", emf.left(emf.size() - 20)});
    QByteArray zeroRecord = emf;
    // The EMF header stores its own length at offset 4, so that length plus 4 is the size field of
    // the first record after it. A size of 0 means a reader that steps by record size never
    // advances.
    putU32(zeroRecord, qFromLittleEndian<quint32>(emf.constData() + 4) + 4, 0);
    files.append({"zero-record-size.emf", zeroRecord});

    QByteArray hugeWmf = wmf;
    // With 32000 units at one unit per inch, the placeable header claims 32000 inches, about 813
    // m.
    putU16(hugeWmf, 10, 32000); // bounding box right and bottom at one unit per inch
    putU16(hugeWmf, 12, 32000);
    putU16(hugeWmf, 14, 1);
    files.append({"huge-size.wmf", hugeWmf});
    QByteArray hugeEmf = emf;
    // Frame right and bottom sit at offsets 32 and 36. 2e9 hundredths of a millimetre is 20 km,
    // which still fits a signed 32-bit field.
    putU32(hugeEmf, 32, 2000000000); // frame right and bottom in 0.01 mm
    putU32(hugeEmf, 36, 2000000000);
    files.append({"huge-size.emf", hugeEmf});

    QStringList names;
    const QDir target(directory);
    // Files that fail to write are left out of the names without an error; the test's minimum
    // count catches a shortfall. All of them written gives 27 names.
    for (const auto& [name, bytes] : files) {
        if (TestPictures::writeBytes(target.filePath(name), bytes))
            names.append(name);
    }
    return names;
}
