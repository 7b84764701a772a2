// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/pictures/EmfFile.h"

#include <QPainter>

#include <cmath>

#include "platform/pictures/EmfPlayer.h"
#include "platform/pictures/LittleEndian.h"

namespace {

constexpr quint32 kHeaderType = 1;
constexpr quint32 kEofType = 14;
constexpr quint32 kSignature = 0x464D4520; // " EMF"
constexpr qsizetype kMinimumHeaderSize = 88;
constexpr qsizetype kRecordHeaderSize = 8;

// Every record must lie within the file, be a whole number of four-byte units and at least
// eight bytes long, and the walk must reach the end record. Each step moves on by at least
// eight bytes, so the walk ends for any input.
bool recordsReachEnd(QByteArrayView bytes)
{
    qsizetype at = 0;
    while (bytes.size() - at >= kRecordHeaderSize) {
        const quint32 type = LittleEndian::u32(bytes, at);
        const quint32 size = LittleEndian::u32(bytes, at + 4);
        if (size < quint32(kRecordHeaderSize) || size % 4 != 0 || size > quint64(bytes.size() - at))
            return false;
        if (type == kEofType)
            return true;
        at += size;
    }
    return false;
}

// Pixels per millimetre of the reference device: its size in pixels over its size in
// micrometres (the longer header) or millimetres; 96 per inch when the header gives neither.
QSizeF pixelsPerMillimetre(QByteArrayView header, qsizetype headerSize)
{
    const auto per = [&](qsizetype pixelsAt, qsizetype millimetresAt, qsizetype micrometresAt) {
        const double pixels = LittleEndian::s32(header, pixelsAt);
        const double micrometres = headerSize >= 108 ? LittleEndian::s32(header, micrometresAt) : 0;
        const double millimetres = micrometres > 0 ? micrometres / 1000 : LittleEndian::s32(header, millimetresAt);
        const double ratio = pixels / millimetres;
        return pixels > 0 && millimetres > 0 && std::isfinite(ratio) ? ratio : 96 / 25.4;
    };
    return QSizeF(per(72, 80, 100), per(76, 84, 104));
}

} // namespace

bool EmfFile::looksLikeEmf(QByteArrayView head)
{
    return head.size() >= 44 && LittleEndian::u32(head, 0) == kHeaderType && LittleEndian::u32(head, 40) == kSignature;
}

std::optional<EmfFile> EmfFile::read(QByteArray data, QString* error)
{
    auto fail = [error](const QString& message) -> std::optional<EmfFile> {
        if (error)
            *error = message;
        return std::nullopt;
    };

    const QByteArrayView bytes(data);
    if (bytes.size() < kMinimumHeaderSize || !looksLikeEmf(bytes)
        || LittleEndian::u32(bytes, 4) < quint32(kMinimumHeaderSize))
        return fail(QStringLiteral("Die Datei ist keine lesbare EMF-Datei."));
    if (!recordsReachEnd(bytes))
        return fail(QStringLiteral("Die EMF-Datei ist unvollständig oder beschädigt."));

    // The frame is in 0.01 mm: exactly the picture's size in himetric.
    const double width = std::abs(double(LittleEndian::s32(bytes, 32)) - LittleEndian::s32(bytes, 24));
    const double height = std::abs(double(LittleEndian::s32(bytes, 36)) - LittleEndian::s32(bytes, 28));
    if (width == 0 || height == 0)
        return fail(QStringLiteral("Die EMF-Datei gibt ihre Größe nicht an."));

    EmfFile file;
    file.m_himetric = QSizeF(width, height);
    // The frame in the reference device's pixels: what the picture shows.
    const qsizetype headerSize = LittleEndian::u32(bytes, 4);
    file.m_pixelsPerMillimetre = pixelsPerMillimetre(bytes, headerSize);
    const QPointF frameTopLeft(LittleEndian::s32(bytes, 24), LittleEndian::s32(bytes, 28));
    const QPointF frameBottomRight(LittleEndian::s32(bytes, 32), LittleEndian::s32(bytes, 36));
    const QSizeF perHimetric = file.m_pixelsPerMillimetre / 100;
    file.m_frame
        = QRectF(QPointF(frameTopLeft.x() * perHimetric.width(), frameTopLeft.y() * perHimetric.height()),
                 QPointF(frameBottomRight.x() * perHimetric.width(), frameBottomRight.y() * perHimetric.height()));
    file.m_objectCount = LittleEndian::u16(bytes, 56);
    file.m_data = std::move(data);
    return file;
}

QImage EmfFile::render(QSize size) const
{
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QByteArrayView bytes(m_data);
    EmfPlayer player(painter, m_frame, m_pixelsPerMillimetre, QSizeF(size), m_objectCount);
    qsizetype at = 0;
    while (bytes.size() - at >= kRecordHeaderSize) {
        const quint32 type = LittleEndian::u32(bytes, at);
        const quint32 recordSize = LittleEndian::u32(bytes, at + 4);
        if (type == kEofType)
            break;
        player.play({type, bytes.sliced(at, recordSize)});
        at += recordSize;
    }
    return image;
}
