// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/pictures/WmfFile.h"

#include <QPainter>

#include "platform/pictures/LittleEndian.h"
#include "platform/pictures/WmfDrawingBounds.h"
#include "platform/pictures/WmfPlayer.h"

namespace {

// These four bytes, read little-endian at offset 0, mark a placeable header. When they are
// present, the standard header follows kPlaceableSize bytes later.
constexpr quint32 kPlaceableKey = 0x9AC6CDD7;
constexpr qsizetype kPlaceableSize = 22;
constexpr qsizetype kHeaderSize = 18;
constexpr qsizetype kRecordHeaderSize = 6;
constexpr double kHimetricPerInch = 2540.0;

bool hasPlaceableKey(QByteArrayView head)
{
    return head.size() >= 4 && LittleEndian::u32(head, 0) == kPlaceableKey;
}

// The standard header: type 1 (memory) or 2 (disk) and a header size of nine words.
bool isStandardHeader(QByteArrayView bytes)
{
    if (bytes.size() < 4)
        return false;
    const quint16 type = LittleEndian::u16(bytes, 0);
    return (type == 1 || type == 2) && LittleEndian::u16(bytes, 2) == 9;
}

// Logical units per inch of the fixed mapping modes; anisotropic and isotropic drawings
// have no unit of their own and are taken as twips.
double unitsPerInch(quint16 mapMode)
{
    switch (mapMode) {
    case 1:
        return 96.0; // text: device pixels
    case 2:
        return 254.0; // 0.1 mm
    case 3:
        return 2540.0; // 0.01 mm
    case 4:
        return 100.0; // 0.01 inch
    case 5:
        return 1000.0; // 0.001 inch
    default:
        return 1440.0;
    }
}

} // namespace

bool WmfFile::looksLikeWmf(QByteArrayView head)
{
    return hasPlaceableKey(head) || isStandardHeader(head);
}

// The header is checked first. One full walk of the records then proves they reach the end record,
// and it gathers the first window origin, window extent and mapping mode and the drawn box; the
// frame is chosen only after that walk.
std::optional<WmfFile> WmfFile::read(QByteArray data, QString* error)
{
    // The message goes into `error` only when a pointer was given; the result is empty either way.
    auto fail = [error](const QString& message) -> std::optional<WmfFile> {
        if (error)
            *error = message;
        return std::nullopt;
    };

    WmfFile file;
    const QByteArrayView bytes(data);
    const bool placeable = hasPlaceableKey(bytes);
    const qsizetype headerAt = placeable ? kPlaceableSize : 0;
    if (bytes.size() < headerAt + kHeaderSize || !isStandardHeader(bytes.sliced(headerAt)))
        return fail(QStringLiteral("Die Datei ist keine lesbare WMF-Datei."));
    // The object count sits at byte 10 of the standard header and sizes the player's object table
    // in render.
    file.m_objectCount = LittleEndian::u16(bytes, headerAt + 10);
    file.m_firstRecord = headerAt + kHeaderSize;
    // forEachRecord walks m_data, so the bytes must be moved in before the walk below.
    file.m_data = std::move(data);

    std::optional<QPointF> windowOrigin;
    std::optional<QSizeF> windowExtent;
    std::optional<quint16> mapMode;
    WmfDrawingBounds drawn;
    const bool complete = file.forEachRecord([&](const WmfRecord& record) {
        drawn.add(record);
        // Only the first record of each kind is taken, because of the !windowOrigin, !windowExtent
        // and !mapMode checks, so changes made later while drawing leave the frame alone. Both
        // values are stored y first.
        if (record.function == WmfFunction::SetWindowOrg && !windowOrigin && record.has(2))
            windowOrigin = QPointF(record.s16(1), record.s16(0));
        else if (record.function == WmfFunction::SetWindowExt && !windowExtent && record.has(2))
            windowExtent = QSizeF(record.s16(1), record.s16(0));
        else if (record.function == WmfFunction::SetMapMode && !mapMode && record.has(1))
            mapMode = record.u16(0);
    });
    // A walk that leaves the file before the end record rejects the whole file, even when a frame
    // could have been found.
    if (!complete)
        return fail(QStringLiteral("Die WMF-Datei ist unvollständig oder beschädigt."));

    double perInch = 0;
    // The placeable header holds left, top, right and bottom as signed 16-bit values at bytes
    // 6–13, and units per inch at byte 14; zero units per inch is taken as 1440.
    if (placeable) {
        const QPointF topLeft(LittleEndian::s16(bytes, 6), LittleEndian::s16(bytes, 8));
        const QPointF bottomRight(LittleEndian::s16(bytes, 10), LittleEndian::s16(bytes, 12));
        file.m_frame = QRectF(topLeft, bottomRight);
        const quint16 inch = LittleEndian::u16(bytes, 14);
        perInch = inch != 0 ? inch : 1440.0;
    } else {
        // Without a window extent, any window origin is ignored and the drawn box is used. When
        // nothing was drawn, or only one point, that box has zero width and the check below fails.
        file.m_frame = windowExtent ? QRectF(windowOrigin.value_or(QPointF()), *windowExtent) : drawn.bounds();
        // A file without a mapping-mode record is taken in mode 1, that is 96 units per inch.
        perInch = unitsPerInch(mapMode.value_or(1));
    }
    // A zero side cannot be scaled. A negative side, from a flipped window, stays in the frame,
    // and only its magnitude goes into the size: a frame 1440 × −720 at 1440 per inch gives 2540 ×
    // 1270 himetric.
    if (file.m_frame.width() == 0 || file.m_frame.height() == 0)
        return fail(QStringLiteral("Die WMF-Datei gibt ihre Größe nicht an."));
    file.m_himetric = QSizeF(std::abs(file.m_frame.width()) * kHimetricPerInch / perInch,
                             std::abs(file.m_frame.height()) * kHimetricPerInch / perInch);
    return file;
}

// Each record begins with its size in 16-bit words (four bytes) and its function (two bytes),
// followed by its parameters. The size is doubled in 64 bits so that no count can overflow, and
// any size smaller than the record header or reaching past the data stops the walk with false.
bool WmfFile::forEachRecord(const std::function<void(const WmfRecord&)>& visit) const
{
    const QByteArrayView bytes(m_data);
    qsizetype at = m_firstRecord;
    while (bytes.size() - at >= kRecordHeaderSize) {
        const quint64 sizeInBytes = quint64(LittleEndian::u32(bytes, at)) * 2;
        if (sizeInBytes < quint64(kRecordHeaderSize) || sizeInBytes > quint64(bytes.size() - at))
            return false;
        const WmfRecord record{LittleEndian::u16(bytes, at + 4),
                               bytes.sliced(at + kRecordHeaderSize, qsizetype(sizeInBytes) - kRecordHeaderSize)};
        visit(record);
        // The end record is passed to `visit` before the walk stops; bytes after it are never
        // read.
        if (record.function == WmfFunction::Eof)
            return true;
        at += qsizetype(sizeInBytes);
    }
    // Fewer than six bytes left without an end record means the file is incomplete.
    return false;
}

QImage WmfFile::render(QSize size) const
{
    // A size no image can be made for gives a null image, which is returned without drawing.
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The player maps the frame onto the whole image. The walk's result is not checked here,
    // because read already required the walk to reach the end record.
    WmfPlayer player(painter, m_frame, QSizeF(size), m_objectCount);
    forEachRecord([&player](const WmfRecord& record) { player.play(record); });
    return image;
}
