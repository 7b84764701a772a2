// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/pictures/HeifFile.h"

#include <QColorSpace>

#include <array>

#include "platform/base/FileSystemNames.h"
#include "platform/pictures/HeifLibrary.h"

namespace {

// Still pictures coded with HEVC, and the general image brands that phones put first.
constexpr std::array<const char*, 6> kBrands = {"heic", "heix", "heim", "heis", "mif1", "msf1"};

// The library, once a HeifFile exists (it was loaded to open the file).
const HeifLibrary& libheif()
{
    // Dereferences without a check; this relies on an earlier successful load, which any HeifFile
    // implies.
    return *HeifLibrary::get(nullptr);
}

QString damaged()
{
    return QStringLiteral("Die Bilddaten sind beschädigt.");
}

// Only embedded ICC profiles are read. Other profile types, an empty profile or a failed read give
// a default QColorSpace.
QColorSpace colourSpaceOf(const heif_image_handle* handle)
{
    const HeifLibrary& heif = libheif();
    const heif_color_profile_type type = heif.heif_image_handle_get_color_profile_type(handle);
    if (type != heif_color_profile_type_prof && type != heif_color_profile_type_rICC)
        return {};
    QByteArray profile(qsizetype(heif.heif_image_handle_get_raw_color_profile_size(handle)), Qt::Uninitialized);
    if (profile.isEmpty() || heif.heif_image_handle_get_raw_color_profile(handle, profile.data()).code != heif_error_Ok)
        return {};
    return QColorSpace::fromIccProfile(profile);
}

} // namespace

void HeifFile::ContextDeleter::operator()(heif_context* context) const
{
    libheif().heif_context_free(context);
}

void HeifFile::HandleDeleter::operator()(heif_image_handle* handle) const
{
    libheif().heif_image_handle_release(handle);
}

// In an ftyp box, bytes 4 to 7 hold the box type and bytes 8 to 11 the major brand. Only the major
// brand is compared; compatible brands are not read.
bool HeifFile::looksLikeHeif(QByteArrayView head)
{
    if (head.size() < 12 || head.sliced(4, 4) != "ftyp")
        return false;
    const QByteArrayView brand = head.sliced(8, 4);
    for (const char* known : kBrands) {
        if (brand == known)
            return true;
    }
    return false;
}

HeifFile::HeifFile(Context context, Handle handle)
    : m_context(std::move(context))
    , m_handle(std::move(handle))
{
}

// On every failure after the library loads, *problem is written without a null check, so callers
// must pass a valid pointer.
std::optional<HeifFile> HeifFile::open(const QString& path, QString* problem)
{
    const HeifLibrary* heif = HeifLibrary::get(problem);
    if (!heif)
        return std::nullopt;
    Context context(heif->heif_context_alloc());
    if (!context) {
        *problem = QStringLiteral("Es ist nicht genug Speicher frei.");
        return std::nullopt;
    }
    // The name as the file system keeps it, also one that is not valid UTF-8.
    const QByteArray name = FileSystemNames::encode(path);
    if (heif->heif_context_read_from_file(context.get(), name.constData(), nullptr).code != heif_error_Ok) {
        *problem = damaged();
        return std::nullopt;
    }
    heif_image_handle* handle = nullptr;
    // A call reporting success can still leave no handle, so both are checked.
    if (heif->heif_context_get_primary_image_handle(context.get(), &handle).code != heif_error_Ok || !handle) {
        *problem = damaged();
        return std::nullopt;
    }
    return HeifFile(std::move(context), Handle(handle));
}

QSize HeifFile::size() const
{
    const HeifLibrary& heif = libheif();
    return QSize(heif.heif_image_handle_get_width(m_handle.get()), heif.heif_image_handle_get_height(m_handle.get()));
}

QImage HeifFile::decode(QString* problem) const
{
    const HeifLibrary& heif = libheif();
    // The alpha flag picks the chroma for decoding and the formats used further down: RGBA8888 to
    // ARGB32, RGB888 to RGB32.
    const bool alpha = heif.heif_image_handle_has_alpha_channel(m_handle.get());
    heif_image* decoded = nullptr;
    const heif_error error
        = heif.heif_decode_image(m_handle.get(), &decoded, heif_colorspace_RGB,
                                 alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, nullptr);
    // The decoded image is released on every return below, whichever way decoding ends.
    const std::unique_ptr<heif_image, void (*)(const heif_image*)> image(decoded, heif.heif_image_release);
    if (error.code != heif_error_Ok || !image) {
        *problem = error.code == heif_error_Memory_allocation_error
            ? QStringLiteral("Es ist nicht genug Speicher frei.")
            : damaged();
        return {};
    }
    const int width = heif.heif_image_get_width(image.get(), heif_channel_interleaved);
    const int height = heif.heif_image_get_height(image.get(), heif_channel_interleaved);
    int stride = 0;
    // `stride` receives the bytes per row of the interleaved plane, which may exceed width times
    // pixel size.
    const uint8_t* plane = heif.heif_image_get_plane_readonly(image.get(), heif_channel_interleaved, &stride);
    if (!plane || width <= 0 || height <= 0) {
        *problem = damaged();
        return {};
    }
    // The plane belongs to libheif's image, so the QImage made over it is copied before both go.
    const QImage over(plane, width, height, stride, alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    // The conversion allocates a fresh buffer, so a null result means allocation failed, not bad
    // data.
    QImage result = over.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (result.isNull()) {
        *problem = QStringLiteral("Es ist nicht genug Speicher frei.");
        return {};
    }
    // Without an ICC profile the image gets a default, invalid colour space.
    result.setColorSpace(colourSpaceOf(m_handle.get()));
    return result;
}
