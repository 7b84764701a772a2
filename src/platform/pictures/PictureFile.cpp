// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/pictures/PictureFile.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>

#include <cerrno>
#include <cmath>
#include <limits>

#include <sys/stat.h>
#include <unistd.h>

#include "core/units/Units.h"
#include "platform/base/AtomicFile.h"
#include "platform/base/FileSystemNames.h"
#include "platform/base/GermanQuotes.h"
#include "platform/pictures/BitmapCompleteness.h"
#include "platform/pictures/BmpFile.h"
#include "platform/pictures/ColourProfile.h"
#include "platform/pictures/EmfFile.h"
#include "platform/pictures/FileFingerprint.h"
#include "platform/pictures/HeifFile.h"
#include "platform/pictures/JpegFrame.h"
#include "platform/pictures/OpaqueImage.h"
#include "platform/pictures/PictureKind.h"
#include "platform/pictures/PngChunks.h"
#include "platform/pictures/PngTransparentColour.h"
#include "platform/pictures/WmfFile.h"

namespace {

using SizeChooser = std::function<QSize(QSize)>;

constexpr qint64 kBytesPerPixel = 4;
constexpr qsizetype kHeadSize = 64;
// BMP and GIF are decoded whole even when a reduced picture is asked for. A complete file of up
// to this size (a page scanned at 600 dpi needs about 140 MB) may then pass Qt's limit for that
// one decode; a file claiming a size far beyond any scan is still refused.
constexpr int kWholeDecodeForReductionMegabytes = 1024;

QString named(const QString& path)
{
    return inGermanQuotes(FileSystemNames::displayed(QFileInfo(path).fileName()));
}

PictureLoadResult failure(QString message)
{
    return {std::nullopt, std::move(message)};
}

// The limit Qt's image readers keep to, in bytes; no limit when it is switched off.
std::optional<qint64> allocationLimitBytes()
{
    const int megabytes = QImageReader::allocationLimit();
    if (megabytes <= 0)
        return std::nullopt;
    return qint64(megabytes) * 1024 * 1024;
}

bool fitsAllocationLimit(QSize size)
{
    const std::optional<qint64> limit = allocationLimitBytes();
    return !limit || qint64(size.width()) * size.height() * kBytesPerPixel <= *limit;
}

bool fitsWholeDecodeForReduction(QSize size)
{
    return qint64(size.width()) * size.height() * kBytesPerPixel
        <= qint64(kWholeDecodeForReductionMegabytes) * 1024 * 1024;
}

// Raises Qt's allocation limit (a setting for the whole program) for one decode and puts the
// previous one back afterwards. Pictures are only loaded on the user-interface thread.
class RaisedAllocationLimit {
public:
    explicit RaisedAllocationLimit(int megabytes)
        : m_previous(QImageReader::allocationLimit())
    {
        QImageReader::setAllocationLimit(megabytes);
    }
    ~RaisedAllocationLimit() { QImageReader::setAllocationLimit(m_previous); }
    RaisedAllocationLimit(const RaisedAllocationLimit&) = delete;
    RaisedAllocationLimit& operator=(const RaisedAllocationLimit&) = delete;

private:
    int m_previous;
};

QSize chosenSize(QSize natural, const SizeChooser& chooseSize)
{
    if (!chooseSize)
        return natural;
    const QSize chosen = chooseSize(natural);
    return chosen.isValid() && !chosen.isEmpty() ? chosen : natural;
}

QSizeF himetricOfPixels(QSize pixels)
{
    return QSizeF(Units::pixelsToHimetric(pixels.width()), Units::pixelsToHimetric(pixels.height()));
}

QSize pixelsOfHimetric(QSizeF himetric)
{
    const auto pixels = [](double value) {
        return int(std::max(1.0, std::min(double(INT_MAX), std::round(Units::himetricToPixels(value)))));
    };
    return QSize(pixels(himetric.width()), pixels(himetric.height()));
}

// The whole file's bytes, mapped into memory where possible. Keeps the file position, which an
// image reader may be in the middle of.
class FileBytes {
public:
    explicit FileBytes(QFile& file)
        : m_file(file)
        , m_mapped(file.map(0, file.size()))
    {
        if (m_mapped)
            return;
        const qint64 position = file.pos();
        file.seek(0);
        m_copy = file.readAll();
        file.seek(position);
    }
    ~FileBytes()
    {
        if (m_mapped)
            m_file.unmap(m_mapped);
    }
    FileBytes(const FileBytes&) = delete;
    FileBytes& operator=(const FileBytes&) = delete;

    QByteArrayView view() const
    {
        return m_mapped ? QByteArrayView(reinterpret_cast<const char*>(m_mapped), m_file.size())
                        : QByteArrayView(m_copy);
    }

private:
    QFile& m_file;
    uchar* m_mapped;
    QByteArray m_copy;
};

const char* formatOf(PictureKind kind)
{
    switch (kind) {
    case PictureKind::Bmp:
        return "bmp";
    case PictureKind::Gif:
        return "gif";
    case PictureKind::Png:
        return "png";
    case PictureKind::Tiff:
        return "tiff";
    case PictureKind::Webp:
        return "webp";
    default:
        return "jpeg";
    }
}

PictureLoadResult tooLarge(const QString& path, QSize size)
{
    return failure(QStringLiteral("Das Bild %1 ist zu groß (%2 × %3 Bildpunkte).")
                       .arg(named(path))
                       .arg(size.width())
                       .arg(size.height()));
}

PictureLoadResult incomplete(const QString& path)
{
    return failure(QStringLiteral("Das Bild %1 ist unvollständig.").arg(named(path)));
}

PictureLoadResult unreadable(const QString& path, const QString& problem)
{
    return failure(QStringLiteral("Das Bild %1 kann nicht gelesen werden. %2").arg(named(path), problem));
}

QString damagedData()
{
    return QStringLiteral("Die Bilddaten sind beschädigt.");
}

PictureLoadResult unreadable(const QString& path, const QImageReader& reader)
{
    switch (reader.error()) {
    case QImageReader::DeviceError:
        return unreadable(path, QStringLiteral("Die Datei lässt sich nicht lesen."));
    case QImageReader::UnsupportedFormatError:
        return unreadable(path, QStringLiteral("Das Bildformat wird nicht unterstützt."));
    default:
        return unreadable(path, damagedData());
    }
}

// A progressive JPEG is decoded at its whole size into the decoder's own buffer of
// coefficients, which Qt's allocation limit does not see; the same limit applies to it.
bool jpegBufferFitsLimit(const JpegFrame& frame)
{
    const std::optional<qint64> limit = allocationLimitBytes();
    return !limit || frame.coefficientBytes <= *limit;
}

// Decodes with Qt's reader; `beyondLimit` lets it go up to the limit for a reduced picture.
QImage readWithin(QImageReader& reader, bool beyondLimit)
{
    std::optional<RaisedAllocationLimit> raised;
    if (beyondLimit)
        raised.emplace(kWholeDecodeForReductionMegabytes);
    return reader.read();
}

// A BMP that Qt's reader gets wrong, decoded by our own decoder at its natural size and then
// scaled to `wanted` as Qt's reader scales.
QImage decodeBmpOurselves(QByteArrayView file, QSize wanted, bool beyondLimit)
{
    const qint64 maxImageBytes = beyondLimit ? qint64(kWholeDecodeForReductionMegabytes) * 1024 * 1024
                                             : allocationLimitBytes().value_or(std::numeric_limits<qint64>::max());
    const QImage image = BmpFile::decode(file, maxImageBytes);
    if (image.isNull() || image.size() == wanted)
        return image;
    return image.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

PictureLoadResult loadBitmap(QFile& file, PictureKind kind, const QString& path, const SizeChooser& chooseSize)
{
    const FileBytes bytes(file);
    // Before Qt's reader asks for the size: it would allocate what a chunk claims first.
    if (kind == PictureKind::Png && !readPngChunks(bytes.view()))
        return incomplete(path);
    const bool ownBmp = kind == PictureKind::Bmp && BmpFile::decodedOurselves(bytes.view());
    const std::optional<PngTransparentColour> keyed
        = kind == PictureKind::Png ? PngTransparentColour::of(bytes.view()) : std::nullopt;
    QBuffer withoutKey;
    if (keyed) {
        withoutKey.setData(keyed->fileWithoutIt());
        withoutKey.open(QIODevice::ReadOnly);
    }
    QImageReader reader(keyed ? static_cast<QIODevice*>(&withoutKey) : &file, formatOf(kind));
    reader.setDecideFormatFromContent(false);
    reader.setAutoTransform(true);
    QSize stored = ownBmp ? BmpFile::size(bytes.view()) : reader.size();
    // Qt tells the height of a BMP stored top-down as negative; it reads such rows upright.
    if (kind == PictureKind::Bmp)
        stored = QSize(std::abs(stored.width()), std::abs(stored.height()));
    if (!stored.isValid() || stored.isEmpty())
        return unreadable(path, reader);
    const bool turned = reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
    const QSize natural = turned ? stored.transposed() : stored;
    if (kind == PictureKind::Jpeg) {
        // A frame the decoder would find but this reader cannot might claim any size.
        const std::optional<JpegFrame> frame = readJpegFrame(bytes.view());
        if (!frame)
            return unreadable(path, damagedData());
        if (!jpegBufferFitsLimit(*frame))
            return failure(QStringLiteral("Das Bild %1 ist als progressives JPEG zu groß (%2 × %3 Bildpunkte).")
                               .arg(named(path))
                               .arg(natural.width())
                               .arg(natural.height()));
    }
    if (!bitmapDataComplete(kind, bytes.view()))
        return incomplete(path);
    // JPEG is decoded reduced; the other kinds are decoded whole before any scaling, which for
    // a reduced picture may go beyond Qt's limit up to a higher one, but only for a BMP whose
    // file really holds all those rows.
    const bool beyondLimit = kind != PictureKind::Jpeg && !fitsAllocationLimit(natural);
    if (beyondLimit
        && !(chooseSize && fitsWholeDecodeForReduction(natural) && kind == PictureKind::Bmp
             && bmpStoresEveryRow(bytes.view())))
        return tooLarge(path, natural);

    const QSize wanted = chosenSize(natural, chooseSize);
    if (!fitsAllocationLimit(wanted))
        return tooLarge(path, wanted);
    if (beyondLimit && wanted.width() >= natural.width() && wanted.height() >= natural.height())
        return tooLarge(path, natural);
    // The transparent colour is matched before any scaling blurs it into its neighbours.
    if (wanted != natural && !keyed)
        reader.setScaledSize(turned ? wanted.transposed() : wanted);
    QImage image = ownBmp ? decodeBmpOurselves(bytes.view(), wanted, beyondLimit) : readWithin(reader, beyondLimit);
    if (keyed && !image.isNull()) {
        image = keyed->appliedTo(image);
        if (image.size() != wanted)
            image = image.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    if (image.isNull())
        return beyondLimit || fitsAllocationLimit(natural) ? unreadable(path, reader) : tooLarge(path, natural);
    if (kind == PictureKind::Bmp)
        image.setColorSpace(BmpFile::embeddedColourSpace(bytes.view()));
    return {Picture{opaqueOnWhite(inSrgb(image)), himetricOfPixels(natural)}, {}};
}

PictureLoadResult loadHeif(const QString& path, const SizeChooser& chooseSize)
{
    QString problem;
    const std::optional<HeifFile> heif = HeifFile::open(path, &problem);
    if (!heif)
        return unreadable(path, problem);
    // Decoded whole, then scaled: libheif has no reduced decoding.
    const QSize natural = heif->size();
    if (natural.isEmpty() || !fitsAllocationLimit(natural))
        return tooLarge(path, natural);
    QImage image = heif->decode(&problem);
    if (image.isNull())
        return unreadable(path, problem);
    const QSize wanted = chosenSize(image.size(), chooseSize);
    if (!fitsAllocationLimit(wanted))
        return tooLarge(path, wanted);
    if (wanted != image.size())
        image = image.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return {Picture{opaqueOnWhite(inSrgb(image)), himetricOfPixels(natural)}, {}};
}

template <typename Metafile>
PictureLoadResult loadMetafile(QFile& file, const QString& path, const SizeChooser& chooseSize)
{
    const std::optional<qint64> limit = allocationLimitBytes();
    if (limit && file.size() > *limit)
        return failure(QStringLiteral("Die Datei %1 ist zu groß.").arg(named(path)));
    file.seek(0);
    QString error;
    const std::optional<Metafile> metafile = Metafile::read(file.readAll(), &error);
    if (!metafile)
        return failure(QStringLiteral("%1: %2").arg(named(path), error));

    const QSize size = chosenSize(pixelsOfHimetric(metafile->himetric()), chooseSize);
    if (!fitsAllocationLimit(size))
        return tooLarge(path, size);
    QImage image = metafile->render(size);
    if (image.isNull())
        return failure(QStringLiteral("Das Bild %1 kann nicht gezeichnet werden.").arg(named(path)));
    return {Picture{std::move(image), metafile->himetric()}, {}};
}

PictureLoadResult loadPictureOfKind(QFile& file, PictureKind kind, const QString& path, const SizeChooser& chooseSize)
{
    switch (kind) {
    case PictureKind::Bmp:
    case PictureKind::Gif:
    case PictureKind::Jpeg:
    case PictureKind::Png:
    case PictureKind::Tiff:
    case PictureKind::Webp:
        return loadBitmap(file, kind, path, chooseSize);
    case PictureKind::Heif:
        return loadHeif(path, chooseSize);
    case PictureKind::Wmf:
        return loadMetafile<WmfFile>(file, path, chooseSize);
    case PictureKind::Emf:
        return loadMetafile<EmfFile>(file, path, chooseSize);
    case PictureKind::Unknown:
        break;
    }
    return failure(
        QStringLiteral("Die Datei %1 ist kein Bild im Format BMP, GIF, JPEG, PNG, TIFF, WebP, HEIF, WMF oder EMF.")
            .arg(named(path)));
}

// A FIFO, a device or a socket: there, but never a picture, and a FIFO is not to be opened.
bool isPipeOrDevice(const QString& path)
{
    struct stat status { };
    return ::stat(FileSystemNames::encode(path).constData(), &status) == 0
        && (S_ISFIFO(status.st_mode) || S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode) || S_ISSOCK(status.st_mode));
}

} // namespace

PictureLoadResult loadPicture(const QString& path)
{
    return loadPicture(path, nullptr);
}

PictureLoadResult loadPicture(const QString& path, const std::function<QSize(QSize natural)>& chooseSize)
{
    // Opened by the program itself: Qt cannot open a name that is not valid UTF-8.
    if (!FileSystemNames::isFile(path))
        return failure((isPipeOrDevice(path) ? QStringLiteral("Die Datei %1 ist keine Bilddatei.")
                                             : QStringLiteral("Die Datei %1 gibt es nicht."))
                           .arg(named(path)));
    const int descriptor = FileSystemNames::openForReading(path);
    QFile file;
    if (descriptor < 0 || !file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        const QString reason = descriptor < 0 ? qt_error_string(errno) : file.errorString();
        if (descriptor >= 0)
            ::close(descriptor);
        return failure(QStringLiteral("Die Datei %1 kann nicht geöffnet werden: %2").arg(named(path), reason));
    }
    const QFileInfo info(path);
    if (file.size() == 0)
        return failure(QStringLiteral("Die Datei %1 ist leer.").arg(named(path)));
    const PictureKind kind = pictureKindOf(file.peek(kHeadSize));
    PictureLoadResult result = loadPictureOfKind(file, kind, path, chooseSize);
    if (result.picture)
        result.picture->origin
            = PictureOrigin::of(info, FileFingerprint::of(file), pixelsOfHimetric(result.picture->himetric),
                                kind == PictureKind::Wmf || kind == PictureKind::Emf);
    return result;
}

bool savePictureAsBmp(const Picture& picture, const QString& path, QString* error)
{
    auto fail = [error, &path](const QString& reason) {
        if (error)
            *error = QStringLiteral("Die Datei %1 kann nicht gespeichert werden: %2").arg(named(path), reason);
        return false;
    };
    if (picture.isEmpty()) {
        if (error)
            *error = QStringLiteral("Es gibt kein Bild, das gespeichert werden könnte.");
        return false;
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Qt writes images without an alpha channel as 24 bits per pixel.
    QImageWriter writer(&buffer, "bmp");
    if (!writer.write(picture.image.convertToFormat(QImage::Format_RGB32)))
        return fail(QStringLiteral("Das Bild lässt sich nicht als BMP schreiben."));
    // A failed write leaves no half-written file behind and an existing file as it was.
    if (const QString reason = AtomicFile::write(path, bytes); !reason.isEmpty())
        return fail(reason);
    return true;
}
