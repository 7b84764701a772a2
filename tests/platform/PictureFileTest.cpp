// SPDX-License-Identifier: GPL-2.0-or-later
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cctype>
#include <csignal>
#include <string>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "HostileBitmaps.h"
#include "QtPrinting.h"
#include "TestPictures.h"
#include "platform/base/FileSystemNames.h"
#include "platform/pictures/PictureFile.h"

using namespace TestPictures;

namespace {

// Used for the JPEG, WebP and HEIF cases and for the turned photos below.
constexpr int kLossyTolerance = 40; // JPEG and GIF colours drift a little

// Every test gets its own temporary folder, removed with the fixture; path() names a file inside
// it.
class PictureFileTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
};

// Samples one colour from each quadrant and compares it with the four colours quadrants() paints;
// a tolerance of 0 requires exact colours.
void expectQuadrants(const QImage& image, int tolerance)
{
    const QuadrantColours colours = sampleQuadrants(image);
    EXPECT_TRUE(colourNear(colours.topLeft, kTopLeft, tolerance));
    EXPECT_TRUE(colourNear(colours.topRight, kTopRight, tolerance));
    EXPECT_TRUE(colourNear(colours.bottomLeft, kBottomLeft, tolerance));
    EXPECT_TRUE(colourNear(colours.bottomRight, kBottomRight, tolerance));
}

struct BitmapCase {
    const char* format;
    const char* fileName; // the extension need not match: the content decides
    int tolerance;
};

void PrintTo(const BitmapCase& c, std::ostream* os)
{
    *os << c.format << " as " << c.fileName;
}

// gtest test names may hold only letters, digits and underscores, so "photo-named-as.bmp" becomes
// "photo_named_as_bmp"; the file names all differ, so the names stay unique.
std::string caseName(const ::testing::TestParamInfo<BitmapCase>& info)
{
    std::string name = info.param.fileName;
    for (char& c : name) {
        // isalnum needs a value an unsigned char can hold, hence the cast for bytes above 127.
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    }
    return name;
}

class BitmapLoadTest : public PictureFileTest, public ::testing::WithParamInterface<BitmapCase> { };

// 96 x 48 pixels at 96 dpi is 1 x 0.5 inch, that is 2540 x 1270 hundredths of a millimetre.
TEST_P(BitmapLoadTest, loads_at_natural_size_with_himetric_at_96_dpi)
{
    const BitmapCase& c = GetParam();
    // The format decides the bytes written; the file name only decides where they go.
    ASSERT_TRUE(write(quadrants(QSize(96, 48)), path(c.fileName), c.format));

    const PictureLoadResult result = loadPicture(path(c.fileName));

    ASSERT_TRUE(result.picture) << result.error.toStdString();
    EXPECT_TRUE(result.error.isEmpty());
    const Picture& picture = *result.picture;
    EXPECT_EQ(picture.image.size(), QSize(96, 48));
    // Every kind, with or without alpha in the file, must come out as RGB32.
    EXPECT_EQ(picture.image.format(), QImage::Format_RGB32);
    EXPECT_DOUBLE_EQ(picture.himetric.width(), 2540.0);
    EXPECT_DOUBLE_EQ(picture.himetric.height(), 1270.0);
    expectQuadrants(picture.image, c.tolerance);
}

INSTANTIATE_TEST_SUITE_P(Kinds, BitmapLoadTest,
                         ::testing::Values(BitmapCase{"bmp", "picture.bmp", 0}, BitmapCase{"gif", "picture.gif", 0},
                                           BitmapCase{"jpeg", "picture.jpg", kLossyTolerance},
                                           BitmapCase{"jpeg", "photo-named-as.bmp", kLossyTolerance},
                                           BitmapCase{"bmp", "bitmap-named-as.gif", 0},
                                           BitmapCase{"gif", "no-extension", 0}, BitmapCase{"png", "picture.png", 0},
                                           BitmapCase{"png", "png-named-as.jpg", 0},
                                           BitmapCase{"tiff", "picture.tif", 0},
                                           BitmapCase{"webp", "picture.webp", kLossyTolerance},
                                           BitmapCase{"heif", "picture.heic", kLossyTolerance}),
                         caseName);

// Several programs store BMP rows top-down, which the header tells by a negative height.
TEST_F(PictureFileTest, uncompressed_bmps_load_upright_whichever_way_their_rows_are_stored)
{
    for (const int bits : {24, 32}) {
        for (const bool topDown : {true, false}) {
            SCOPED_TRACE(::testing::Message() << bits << " bits, " << (topDown ? "top-down" : "bottom-up"));
            const QString file = path(QStringLiteral("rows-%1-%2.bmp").arg(bits).arg(topDown));
            // The same quadrants written in each of the four row orders and depths.
            ASSERT_TRUE(writeBytes(file, HostileBitmaps::uncompressedBmp(quadrants(QSize(96, 48)), bits, topDown)));

            const PictureLoadResult natural = loadPicture(file);
            ASSERT_TRUE(natural.picture) << natural.error.toStdString();
            EXPECT_EQ(natural.picture->image.size(), QSize(96, 48));
            EXPECT_DOUBLE_EQ(natural.picture->himetric.height(), 1270.0);
            expectQuadrants(natural.picture->image, 0);

            QSize offered;
            // The size chooser is called with the natural size and returns the size to decode at;
            // recording what it was offered shows it sees 96 x 48 before any reduction.
            const PictureLoadResult reduced = loadPicture(file, [&offered](QSize size) {
                offered = size;
                return size / 2;
            });
            ASSERT_TRUE(reduced.picture) << reduced.error.toStdString();
            EXPECT_EQ(offered, QSize(96, 48));
            EXPECT_EQ(reduced.picture->image.size(), QSize(48, 24));
            // Halving may blend pixels, so a small drift is allowed.
            expectQuadrants(reduced.picture->image, 2);
        }
    }
}

// A file of each of today's kinds cut in half, and one whose structure after the file header is
// rubbish. (Rubbish in the middle of compressed picture data has no check sum to find it by, in
// these kinds as in JPEG: it decodes to a picture of noise.)
class DamagedFileTest : public PictureFileTest, public ::testing::WithParamInterface<const char*> { };

TEST_P(DamagedFileTest, gives_an_error_instead_of_a_picture)
{
    // Noise keeps the encoded file large, so halving it or overwriting it after byte 12 damages
    // real picture data and structure.
    const QByteArray whole = encode(noise(QSize(64, 48)), GetParam());
    ASSERT_GT(whole.size(), 64);
    const struct {
        const char* name;
        QByteArray bytes;
    } damaged[] = {
        {"cut in half", whole.left(whole.size() / 2)},
        {"rubbish after the file header", whole.left(12) + QByteArray(whole.size() - 12, '\x5A')},
    };
    for (const auto& file : damaged) {
        SCOPED_TRACE(file.name);
        // Every case reuses one name without an extension, so only the bytes can decide the kind.
        ASSERT_TRUE(writeBytes(path("damaged"), file.bytes));
        const PictureLoadResult result = loadPicture(path("damaged"));
        EXPECT_FALSE(result.picture);
        EXPECT_FALSE(result.error.isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedFileTest, ::testing::Values("png", "tiff", "webp", "heif"),
                         [](const auto& info) { return std::string(info.param); });

// A small PNG whose header claims 12000 x 12000 pixels (576 MB decoded) is refused before any
// decoding, also when it is asked for reduced: only BMP and GIF may be decoded whole beyond
// Qt's limit to be reduced afterwards.
TEST_F(PictureFileTest, a_png_claiming_a_huge_size_is_refused_also_when_reduced)
{
    // A PNG starts with an 8-byte signature, then the header chunk: length at 8, type at 12, width
    // at 16, height at 20, and its 13 data bytes end at 28, so the check sum sits at 29.
    QByteArray png = encode(quadrants(QSize(16, 16)), "png");
    qToBigEndian<quint32>(12000, png.data() + 16);
    qToBigEndian<quint32>(12000, png.data() + 20);
    quint32 crc = 0xFFFFFFFF; // the header chunk's check sum over its type and data
    // Bytes 12 to 28 are the header chunk's 4 type and 13 data bytes.
    for (int i = 12; i < 29; ++i) {
        crc ^= uchar(png[i]);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    // The check sum is stored complemented; without a matching one the file would be refused for
    // the damaged chunk and not for its size.
    qToBigEndian<quint32>(~crc, png.data() + 29);
    ASSERT_TRUE(writeBytes(path("riesig.png"), png));

    const PictureLoadResult reduced = loadPicture(
        path("riesig.png"), [](QSize natural) { return natural.scaled(1200, 1200, Qt::KeepAspectRatio); });

    EXPECT_FALSE(reduced.picture);
    // The error must be the size refusal, not some other one.
    EXPECT_TRUE(reduced.error.contains(QStringLiteral("zu groß"))) << reduced.error.toStdString();
}

TEST_F(PictureFileTest, refuses_a_file_of_another_kind_whatever_its_name)
{
    // Bytes of a document of another kind under a .jpg name, so the name cannot make it load.
    ASSERT_TRUE(writeBytes(path("picture.jpg"), QByteArray("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n1 0 obj\n<<>>\nendobj\n")));

    const PictureLoadResult result = loadPicture(path("picture.jpg"));

    EXPECT_FALSE(result.picture);
    // The error lists every kind that is accepted.
    EXPECT_TRUE(result.error.contains("BMP, GIF, JPEG, PNG, TIFF, WebP, HEIF, WMF oder EMF"))
        << result.error.toStdString();
}

// Names from old media hold single Latin-1 bytes; every kind opens under such a name.
TEST_F(PictureFileTest, every_kind_opens_under_a_name_that_is_not_utf_8)
{
    for (const char* format : {"jpeg", "png", "heif"}) {
        SCOPED_TRACE(format);
        // The name bytes are not valid UTF-8.
        const QByteArray rawName = QFile::encodeName(m_dir.path())
            + "/Gr\xf6\xdf"
              "e-"
            + format;
        const QByteArray bytes = encode(quadrants(QSize(64, 48)), format);
        // Written through POSIX open so that the raw name bytes reach the file system as they
        // stand.
        const int out = ::open(rawName.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ASSERT_GE(out, 0);
        ASSERT_EQ(::write(out, bytes.constData(), bytes.size()), bytes.size());
        ::close(out);

        // FileSystemNames::decode gives the QString that loadPicture takes, and the loader must
        // find the same file from it again.
        const PictureLoadResult result = loadPicture(FileSystemNames::decode(rawName));
        ASSERT_TRUE(result.picture) << result.error.toStdString();
        EXPECT_EQ(result.picture->image.size(), QSize(64, 48));
    }
}

TEST_F(PictureFileTest, reports_a_missing_file_and_one_that_is_a_pipe_or_a_device)
{
    // A named pipe with no writer; mkfifo returns 0 on success.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("pipe.jpg")).constData(), 0600), 0);
    const struct {
        QString path;
        // The expected errors name only the last part of the path, so /dev/null becomes "null".
        QString error;
    } cases[] = {
        {path("nowhere.jpg"), QStringLiteral("Die Datei „nowhere.jpg“ gibt es nicht.")},
        {path("pipe.jpg"), QStringLiteral("Die Datei „pipe.jpg“ ist keine Bilddatei.")},
        {QStringLiteral("/dev/null"), QStringLiteral("Die Datei „null“ ist keine Bilddatei.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const PictureLoadResult result = loadPicture(c.path);
        EXPECT_FALSE(result.picture);
        EXPECT_EQ(result.error, c.error);
    }
}

TEST_F(PictureFileTest, gif_transparency_is_laid_on_white)
{
    // Transparent everywhere except one opaque pixel at the top left.
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    image.setPixelColor(0, 0, kTopLeft);
    ASSERT_TRUE(write(image, path("clear.gif"), "gif"));

    const PictureLoadResult result = loadPicture(path("clear.gif"));

    ASSERT_TRUE(result.picture) << result.error.toStdString();
    // The loaded image drops alpha; (5, 5) was transparent and must now be white.
    EXPECT_FALSE(result.picture->image.hasAlphaChannel());
    EXPECT_TRUE(colourNear(result.picture->image.pixelColor(5, 5), Qt::white, 0));
    EXPECT_TRUE(colourNear(result.picture->image.pixelColor(0, 0), kTopLeft, 0));
}

// Orientation 6 means "turn 90° clockwise to show": the stored left column becomes the top row.
TEST_F(PictureFileTest, applies_the_exif_orientation)
{
    // An 80 x 40 quadrant photo stored with orientation 6.
    ASSERT_TRUE(writeBytes(path("camera.jpg"), jpegWithOrientation(quadrants(QSize(80, 40)), 6)));

    const PictureLoadResult result = loadPicture(path("camera.jpg"));

    ASSERT_TRUE(result.picture) << result.error.toStdString();
    const QImage& image = result.picture->image;
    ASSERT_EQ(image.size(), QSize(40, 80));
    // The himetric size follows the shown width of 40 pixels: 40 x 2540 / 96, about 1058.3.
    EXPECT_DOUBLE_EQ(result.picture->himetric.width(), 40 * 2540.0 / 96);
    const QuadrantColours shown = sampleQuadrants(image);
    EXPECT_TRUE(colourNear(shown.topLeft, kBottomLeft, kLossyTolerance));
    EXPECT_TRUE(colourNear(shown.topRight, kTopLeft, kLossyTolerance));
    EXPECT_TRUE(colourNear(shown.bottomLeft, kBottomRight, kLossyTolerance));
    EXPECT_TRUE(colourNear(shown.bottomRight, kTopRight, kLossyTolerance));
}

TEST_F(PictureFileTest, size_choice_sees_the_upright_size_of_a_turned_photo)
{
    ASSERT_TRUE(writeBytes(path("camera.jpg"), jpegWithOrientation(quadrants(QSize(80, 40)), 6)));
    QSize offered;

    const PictureLoadResult result = loadPicture(path("camera.jpg"), [&offered](QSize natural) {
        offered = natural;
        return natural / 2;
    });

    ASSERT_TRUE(result.picture) << result.error.toStdString();
    // The chooser is offered the upright 40 x 80, and halving it gives 20 x 40.
    EXPECT_EQ(offered, QSize(40, 80));
    EXPECT_EQ(result.picture->image.size(), QSize(20, 40));
    EXPECT_TRUE(colourNear(sampleQuadrants(result.picture->image).topRight, kTopLeft, kLossyTolerance));
}

// Under an allocation limit too small for the full photo, the load only succeeds when the
// decoder itself reduces while decoding.
TEST_F(PictureFileTest, decodes_a_large_jpeg_reduced)
{
    ASSERT_TRUE(write(quadrants(QSize(4000, 3000)), path("large.jpg"), "jpeg"));
    // The previous limit is restored before any ASSERT, so a failing check cannot leave later
    // tests under 20 MB.
    const int previousLimit = QImageReader::allocationLimit();
    // 4000 x 3000 x 4 bytes is 48,000,000 bytes, about 46 MB.
    QImageReader::setAllocationLimit(20); // megabytes; the full photo needs 46

    const PictureLoadResult reduced
        = loadPicture(path("large.jpg"), [](QSize natural) { return natural.scaled(1200, 1200, Qt::KeepAspectRatio); });
    const PictureLoadResult full = loadPicture(path("large.jpg"));
    QImageReader::setAllocationLimit(previousLimit);

    ASSERT_TRUE(reduced.picture) << reduced.error.toStdString();
    EXPECT_EQ(reduced.picture->image.size(), QSize(1200, 900));
    // The himetric size comes from the natural width, not the decoded one: 4000 x 2540 / 96.
    EXPECT_DOUBLE_EQ(reduced.picture->himetric.width(), 4000 * 2540.0 / 96);
    expectQuadrants(reduced.picture->image, kLossyTolerance);
    EXPECT_FALSE(full.picture);
    EXPECT_FALSE(full.error.isEmpty());
}

// Writes a 24-bit BMP showing quadrants() row by row, so that a picture larger than Qt's
// allocation limit needs no more memory here than one row.
bool writeLargeQuadrantsBmp(const QString& path, QSize size)
{
    // BMP rows are padded to a multiple of 4 bytes: 5000 x 3 = 15000 needs none, while 33 x 3 = 99
    // would become 100.
    const qint64 rowBytes = (qint64(size.width()) * 3 + 3) / 4 * 4;
    // 14-byte file header and 40-byte info header; the zero fill leaves the compression field as
    // uncompressed.
    QByteArray head(54, '\0');
    const auto put32 = [&head](int at, quint32 value) { qToLittleEndian(value, head.data() + at); };
    head[0] = 'B';
    head[1] = 'M';
    // File size, then pixel data offset, info header size, width, and a positive height, which
    // means rows are stored bottom-up.
    put32(2, quint32(54 + rowBytes * size.height()));
    put32(10, 54);
    put32(14, 40);
    put32(18, quint32(size.width()));
    put32(22, quint32(size.height()));
    // One plane, 24 bits per pixel, then the size of the pixel data.
    qToLittleEndian<quint16>(1, head.data() + 26);
    qToLittleEndian<quint16>(24, head.data() + 28);
    put32(34, quint32(rowBytes * size.height()));

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(head) != head.size())
        return false;
    // One row buffer serves every row; it is refilled only where the colours change.
    QByteArray row(rowBytes, '\0');
    const auto fill = [&row, size](const QColor& left, const QColor& right) {
        for (int x = 0; x < size.width(); ++x) {
            const QColor& colour = x < size.width() / 2 ? left : right;
            row[3 * x] = char(colour.blue());
            row[3 * x + 1] = char(colour.green());
            row[3 * x + 2] = char(colour.red());
        }
    };
    // Stored bottom row first.
    for (int y = size.height() - 1; y >= 0; --y) {
        // Only two refills: at the stored bottom row and at y = height / 2 - 1, the lowest row of
        // the top half. For 7100 rows, 7099 to 3550 carry the bottom colours and 3549 to 0 the top
        // ones.
        if (y == size.height() - 1)
            fill(kBottomLeft, kBottomRight);
        else if (y == size.height() / 2 - 1)
            fill(kTopLeft, kTopRight);
        if (file.write(row) != row.size())
            return false;
    }
    return true;
}

// An A4 page scanned at 600 dpi and saved as BMP needs more than Qt's 128 MB when decoded
// whole. Asked for reduced and complete, it loads; at full size, or cut short, it is refused.
TEST_F(PictureFileTest, a_scanned_page_beyond_the_allocation_limit_loads_reduced)
{
    // 5000 x 7100 x 4 bytes is 142,000,000.
    const QSize natural(5000, 7100); // 142 MB decoded
    ASSERT_TRUE(writeLargeQuadrantsBmp(path("seite.bmp"), natural));
    const int limit = QImageReader::allocationLimit();
    // Relies on Qt's default limit of 128 MB being in effect.
    ASSERT_EQ(limit, 128);
    const auto reduceTo1200 = [](QSize size) { return size.scaled(1200, 1200, Qt::KeepAspectRatio); };

    const PictureLoadResult reduced = loadPicture(path("seite.bmp"), reduceTo1200);
    // The loader must leave the allocation limit as it found it after a load beyond it.
    EXPECT_EQ(QImageReader::allocationLimit(), limit);
    ASSERT_TRUE(reduced.picture) << reduced.error.toStdString();
    // 5000 x 1200 / 7100 is about 845.
    EXPECT_EQ(reduced.picture->image.size(), QSize(845, 1200));
    EXPECT_DOUBLE_EQ(reduced.picture->himetric.height(), 7100 * 2540.0 / 96);
    expectQuadrants(reduced.picture->image, 2);

    const PictureLoadResult full = loadPicture(path("seite.bmp"));
    EXPECT_FALSE(full.picture);
    // The refusal names the picture's height.
    EXPECT_TRUE(full.error.contains("7100")) << full.error.toStdString();

    QFile cut(path("seite.bmp"));
    // Removes 3 x 5000 x 100 bytes, the last 100 stored rows of 15000 bytes each, which are the
    // top rows of the picture.
    ASSERT_TRUE(cut.resize(cut.size() - 3 * 5000 * 100));
    const PictureLoadResult incomplete = loadPicture(path("seite.bmp"), reduceTo1200);
    EXPECT_FALSE(incomplete.picture);
    EXPECT_TRUE(incomplete.error.contains("unvollständig")) << incomplete.error.toStdString();
    // The limit is restored also when the reduced load fails.
    EXPECT_EQ(QImageReader::allocationLimit(), limit);
}

TEST_F(PictureFileTest, refuses_a_chosen_size_beyond_the_allocation_limit)
{
    ASSERT_TRUE(write(quadrants(QSize(30, 20)), path("small.gif"), "gif"));

    // 60000 x 40000 x 4 bytes is 9.6 GB, far beyond the limit; the error names the width.
    const PictureLoadResult result = loadPicture(path("small.gif"), [](QSize) { return QSize(60000, 40000); });

    EXPECT_FALSE(result.picture);
    EXPECT_TRUE(result.error.contains("60000")) << result.error.toStdString();
}

TEST_F(PictureFileTest, an_empty_size_choice_keeps_the_natural_size)
{
    ASSERT_TRUE(write(quadrants(QSize(30, 20)), path("small.bmp"), "bmp"));

    // An empty QSize from the chooser means the natural size.
    const PictureLoadResult result = loadPicture(path("small.bmp"), [](QSize) { return QSize(); });

    ASSERT_TRUE(result.picture) << result.error.toStdString();
    EXPECT_EQ(result.picture->image.size(), QSize(30, 20));
}

TEST_F(PictureFileTest, saves_a_24_bit_bmp_that_reads_back_the_same)
{
    const Picture picture = Picture::fromImage(quadrants(QSize(33, 17))); // odd width: padded rows

    QString error;
    ASSERT_TRUE(savePictureAsBmp(picture, path("saved.bmp"), &error)) << error.toStdString();

    const QByteArray bytes = readBytes(path("saved.bmp"));
    ASSERT_GE(bytes.size(), 54);
    EXPECT_TRUE(bytes.startsWith("BM"));
    EXPECT_EQ(quint8(bytes[28]), 24); // bits per pixel
    const PictureLoadResult back = loadPicture(path("saved.bmp"));
    ASSERT_TRUE(back.picture) << back.error.toStdString();
    // Exact equality: the RGB32 quadrants survive a 24-bit round trip unchanged.
    EXPECT_EQ(back.picture->image, picture.image);
}

TEST_F(PictureFileTest, saving_fails_with_a_message_for_an_empty_picture_or_a_bad_folder)
{
    QString error;
    EXPECT_FALSE(savePictureAsBmp(Picture::empty(), path("nothing.bmp"), &error));
    EXPECT_FALSE(error.isEmpty());

    error.clear();
    // The folder is missing; the error names the file and ends with the system's message.
    EXPECT_FALSE(savePictureAsBmp(Picture::fromImage(quadrants(QSize(4, 4))), path("no/such/folder/x.bmp"), &error));
    EXPECT_TRUE(error.contains("x.bmp")) << error.toStdString();
    EXPECT_TRUE(error.endsWith(QStringLiteral("Der Ordner oder die Datei existiert nicht."))) << error.toStdString();
}

// Lets files of this process grow to `bytes` at most, as a full disk would: a longer write
// fails (with EFBIG instead of the signal that would end the process).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // Keeps the old limit for the destructor.
        getrlimit(RLIMIT_FSIZE, &m_before);
        // Ignoring SIGXFSZ before the limit takes effect makes a write past it fail with EFBIG
        // instead of ending the process; the old handler is kept.
        m_signalBefore = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = m_before;
        // Only the soft limit changes, so it can be lowered and later raised again up to the
        // unchanged hard limit.
        limited.rlim_cur = bytes;
        // active() reports whether the limit took effect; the test stops if it did not.
        m_active = setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    // Restores the limit first and the signal disposition after it.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_signalBefore);
    }
    bool active() const { return m_active; }

private:
    rlimit m_before{};
    void (*m_signalBefore)(int) = nullptr;
    bool m_active = false;
};

TEST_F(PictureFileTest, a_write_that_fails_halfway_leaves_no_file_and_an_old_one_unchanged)
{
    // 1200 x 800 x 3 bytes plus the header is about 2.9 MB, far beyond the 64 KB limit.
    const Picture large = Picture::fromImage(quadrants(QSize(1200, 800))); // about 2.9 MB as BMP
    const QByteArray oldBytes("an older file that must survive");
    {
        // Written in its own block so the file is closed before the limit is set.
        QFile old(path("alt.bmp"));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(oldBytes);
    }
    QString newError;
    QString overwriteError;
    {
        // The limit ends with this block, before the files are checked.
        const FileSizeLimit diskFull(64 * 1024);
        ASSERT_TRUE(diskFull.active());
        EXPECT_FALSE(savePictureAsBmp(large, path("neu.bmp"), &newError));
        EXPECT_FALSE(savePictureAsBmp(large, path("alt.bmp"), &overwriteError));
    }
    EXPECT_TRUE(newError.contains(QStringLiteral("„neu.bmp“"))) << newError.toStdString();
    EXPECT_TRUE(overwriteError.contains(QStringLiteral("„alt.bmp“"))) << overwriteError.toStdString();
    for (const QString& error : {newError, overwriteError})
        EXPECT_TRUE(error.endsWith(QStringLiteral("Die Datei würde zu groß."))) << error.toStdString();
    EXPECT_FALSE(QFile::exists(path("neu.bmp")));
    EXPECT_EQ(readBytes(path("alt.bmp")), oldBytes);
    // Hidden files are listed too, so a dot-named temporary file left behind would show.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("alt.bmp")})
        << "no temporary file is left behind";
}

TEST_F(PictureFileTest, saving_under_the_name_of_a_folder_fails_and_keeps_the_folder)
{
    // A folder whose name looks like a BMP file.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("Ordner.bmp")));
    QString error;
    EXPECT_FALSE(savePictureAsBmp(Picture::fromImage(quadrants(QSize(4, 4))), path("Ordner.bmp"), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("Ordner.bmp"))) << error.toStdString();
    EXPECT_TRUE(QFileInfo(path("Ordner.bmp")).isDir());
}

} // namespace
