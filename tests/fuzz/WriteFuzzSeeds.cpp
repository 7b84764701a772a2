// SPDX-License-Identifier: GPL-2.0-or-later
// Writes the seed corpora of the fuzz targets into <folder>/<fuzzer>/: small sound files of every
// kind the parsers read, and small hostile ones, all made by the project's own writers.
//   write_fuzz_seeds fuzz/corpus

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <limits>

#include "BmpBytes.h"
#include "HostileBitmaps.h"
#include "HostileMetafiles.h"
#include "MetafileFixture.h"
#include "PngBytes.h"
#include "TestPictures.h"
#include "core/settings/SettingsRecord.h"

namespace {

// Replaces any earlier file; true only if the file opened and every byte was written.
bool put(const QDir& folder, const QString& name, const QByteArray& bytes)
{
    QFile file(folder.filePath(name));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// A file one of the libuemf-based writers makes, read back.
QByteArray written(const std::function<bool(const QString&)>& write)
{
    // The scratch folder is removed on return, after the bytes are read; a failing writer gives an
    // empty array, which main reports as a seed that cannot be written.
    QTemporaryDir scratch;
    const QString path = scratch.filePath(QStringLiteral("seed"));
    return write(path) ? TestPictures::readBytes(path) : QByteArray();
}

// Writes a progressive JPEG into memory; the writer's result is not checked here, and an empty
// array is caught in main.
QByteArray progressiveJpeg(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(true);
    writer.write(image);
    return bytes;
}

// A record with only the placement fields set and every other field left at its default.
SettingsRecord placed(double left, double top, double width, double height)
{
    SettingsRecord record;
    record.left = left;
    record.top = top;
    record.width = width;
    record.height = height;
    return record;
}

} // namespace

int main(int argc, char** argv)
{
    // Set before the application object is built, so it runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    // Exactly one argument, the corpus root; anything else exits with 2.
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_fuzz_seeds <fuzz/corpus folder>\n");
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    // One 24 x 16 picture and one metafile fixture are shared by many seeds across the corpora.
    const QImage sample = TestPictures::quadrants(QSize(24, 16));
    const MetafileFixture standard = MetafileFixture::standard();

    // The standard WMF and EMF are written once and reused in the picture corpus and in their own
    // players' corpora.
    const QByteArray standardWmf = written([&](const QString& path) { return writeWmf(standard, path); });
    const QByteArray standardEmf = written([&](const QString& path) { return writeEmf(standard, path); });
    // Each entry is a fuzzer folder name and its seeds as file name and bytes; folders are written
    // in this order.
    const std::vector<std::pair<const char*, std::vector<std::pair<QString, QByteArray>>>> corpora = {
        {"picture_fuzzer",
         {{"quadrants.bmp", TestPictures::encode(sample, "bmp")},
          {"top-down-32.bmp", HostileBitmaps::uncompressedBmp(sample, 32, true)},
          {"rle8.bmp", HostileBitmaps::rle8BmpClaiming(QSize(40, 30))},
          {"rle4-delta.bmp",
           [] {
               // A 6 x 3 four-bit bitmap with compression 2 and three palette entries; the pixel
               // bytes are passed as given.
               BmpBytes::Layout layout;
               layout.size = QSize(6, 3);
               layout.bitCount = 4;
               layout.compression = 2;
               layout.palette = {qRgb(0, 200, 0), qRgb(200, 0, 0), qRgb(0, 0, 200)};
               return BmpBytes::file(layout,
                                     QByteArray::fromHex("0211000202010122000000031210"
                                                         "0001"));
           }()},
          {"short-palette.bmp",
           [] {
               // An 8-bit bitmap whose palette holds a single entry.
               BmpBytes::Layout layout;
               layout.size = QSize(2, 1);
               layout.bitCount = 8;
               layout.palette = {qRgb(0, 200, 0)};
               return BmpBytes::file(layout, QByteArray::fromHex("00c80000"));
           }()},
          {"bitfields-10-10-10-2.bmp",
           [] {
               // A 32-bit bitfields bitmap with a 124-byte header: red, green and blue take 10
               // bits each, at bits 20 to 29, 10 to 19 and 0 to 9, and the top 2 bits are the
               // fourth mask.
               BmpBytes::Layout layout;
               layout.size = QSize(2, 2);
               layout.bitCount = 32;
               layout.compression = 3;
               layout.headerSize = 124;
               layout.masks = {0x3FF00000, 0x000FFC00, 0x000003FF, 0xC0000000};
               return BmpBytes::file(layout, BmpBytes::packedRows({{0xFFFFFFFF, 0xE0000000}, {0, 0x3FF00000}}, 32));
           }()},
          {"rgb-555.bmp",
           [] {
               // A 16-bit bitmap with no compression set, its one row packed 16 bits per pixel.
               BmpBytes::Layout layout;
               layout.size = QSize(2, 1);
               layout.bitCount = 16;
               return BmpBytes::file(layout, BmpBytes::packedRows({{0x7FFF, 0x0210}}, 16));
           }()},
          {"profile-v5.bmp",
           [] {
               // A 1 x 1 bitmap with a 124-byte header carrying an ICC profile read from a system
               // colour file.
               BmpBytes::Layout layout;
               layout.size = QSize(1, 1);
               layout.headerSize = 124;
               layout.profile = TestPictures::readBytes(QStringLiteral("/usr/share/color/icc/colord/AdobeRGB1998.icc"));
               return BmpBytes::file(layout, QByteArray::fromHex("1e1ec800"));
           }()},
          {"transparent-16-bit.png",
           PngBytes::header(QSize(2, 1), 16, 2) + PngBytes::chunk("tRNS", QByteArray::fromHex("40008000c000"))
               + PngBytes::sixteenBitData({{0, 0, 0, 0x4000, 0x8000, 0xC000}}) + PngBytes::end()},
          {"huge-text-chunk.png",
           [] {
               // A tEXt chunk with seven bytes of data whose length field's top byte is then
               // overwritten with 0x40, so it claims a length near 1 GiB; no further chunk follows
               // the header and this one.
               QByteArray claim = PngBytes::chunk("tEXt", QByteArray("Titel\0x", 7));
               claim[0] = '\x40';
               return PngBytes::header(QSize(1, 1), 8, 2) + claim;
           }()},
          {"quadrants.gif", TestPictures::encode(sample, "gif")},
          {"quadrants.jpg", TestPictures::encode(sample, "jpeg")},
          {"progressive.jpg", progressiveJpeg(sample)},
          {"exif-turned.jpg", TestPictures::jpegWithOrientation(sample, 6)},
          {"progressive-bomb.jpg", HostileBitmaps::jpegClaiming(QSize(40000, 40000), true)},
          {"progressive-bomb-stray-bytes.jpg",
           HostileBitmaps::jpegWithStrayBytes(HostileBitmaps::jpegClaiming(QSize(40000, 40000), true))},
          {"progressive-bomb-empty-segment.jpg",
           HostileBitmaps::jpegBehindEmptySegment(HostileBitmaps::jpegClaiming(QSize(40000, 40000), true))},
          {"gif-bomb.gif", HostileBitmaps::gifClaiming(QSize(16000, 16000))},
          {"standard.wmf", standardWmf},
          {"standard.emf", standardEmf}}},
        {"wmf_player_fuzzer",
         {{"standard.wmf", standardWmf},
          {"plain.wmf", written([&](const QString& path) { return writeWmf(standard, path, false); })},
          {"curves.wmf", written([](const QString& path) { return writeWmf(MetafileFixture::curves(), path); })},
          {"label.wmf", written([](const QString& path) { return writeLabelWmf(path); })},
          {"label-turned.wmf", written([](const QString& path) { return writeLabelWmf(path, 450); })},
          {"exclude-clip.wmf", written([](const QString& path) {
               // Forty ExcludeClipRect records in a row.
               return writeRepeatingWmf(RepeatedWmfRecord::ExcludeClipRect, 40, path);
           })},
          {"patterns.wmf", HostileMetafiles::wmfPatternBrushes(3, QSize(16, 16))},
          {"stretched-bitmaps.wmf", HostileMetafiles::wmfStretchedBitmaps(3, QSize(32, 32))},
          {"text.wmf", HostileMetafiles::wmfTextLines(20)}}},
        {"emf_file_fuzzer",
         {{"standard.emf", standardEmf},
          {"curves.emf", written([](const QString& path) { return writeEmf(MetafileFixture::curves(), path); })},
          {"ellipses.emf", HostileMetafiles::emfEllipses(20, true)},
          {"saved-states.emf", HostileMetafiles::emfSavedStates(20)},
          {"bitmap.emf", HostileMetafiles::emfStretchedBitmap(QSize(16, 16))}}},
        {"settings_record_fuzzer",
         {{"first-start.ini", SettingsCodec::encode(placed(1500, 1200, 7155, 7800))},
          {"formats.ini",
           [] {
               // Keep-aspect and rotate turned on and one entry of the formats array set to 255.
               SettingsRecord record = placed(300, 200, 9000, 7500);
               record.keepAspect = 1;
               record.rotate = 1;
               record.formats[5] = 255;
               return SettingsCodec::encode(record);
           }()},
          {"too-large.ini", SettingsCodec::encode(placed(1500, 1200, 999999, 999999))},
          {"not-a-number.ini", SettingsCodec::encode(placed(std::numeric_limits<double>::quiet_NaN(), 0, 1e300, -5))},
          {"short.ini", SettingsCodec::encode(placed(1500, 1200, 9000, 7500)).left(34)}}},
        {"bmp_normaliser_fuzzer",
         {{"scan.bmp", TestPictures::versionFiveBmp(TestPictures::noise(QSize(8, 6)))},
          {"odd-width.bmp", TestPictures::versionFiveBmp(TestPictures::quadrants(QSize(33, 17)))},
          {"cut.bmp", TestPictures::versionFiveBmp(TestPictures::noise(QSize(8, 6))).left(100)},
          {"hex-pair.txt", QByteArray("7F")}}},
    };
    // mkpath also succeeds when the folder already exists; the first failure exits with 1, leaving
    // the seeds written before it in place.
    for (const auto& [fuzzer, seeds] : corpora) {
        if (!root.mkpath(QString::fromLatin1(fuzzer)))
            return 1;
        const QDir folder(root.filePath(QString::fromLatin1(fuzzer)));
        for (const auto& [name, bytes] : seeds) {
            // An empty seed counts as a failure, so a writer that produced nothing stops the run
            // instead of leaving an empty file in a corpus.
            if (bytes.isEmpty() || !put(folder, name, bytes)) {
                std::fprintf(stderr, "%s/%s cannot be written\n", fuzzer, qPrintable(name));
                return 1;
            }
        }
    }
    // Reached only once every seed of every corpus has been written.
    return 0;
}
