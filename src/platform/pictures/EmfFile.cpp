// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/pictures/EmfFile.h"

#include <QPainter>
#include <QSvgRenderer>

#include <emf2svg.h>

#include <cstdlib>
#include <memory>

#include "platform/pictures/BoundedPainting.h"
#include "platform/pictures/EmfRecordLimit.h"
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

struct FreeDeleter {
    void operator()(char* memory) const { std::free(memory); }
};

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
    file.m_data = std::move(data);
    file.m_himetric = QSizeF(width, height);
    return file;
}

QImage EmfFile::render(QSize size) const
{
    // The converter takes its input as a writable buffer; give it a copy of its own, cut to
    // what it may be given.
    QByteArray input = EmfRecordLimit::limited(m_data);
    input.detach();
    char noNamespace[] = "";
    generatorOptions options{};
    options.nameSpace = noNamespace;
    options.verbose = false;
    // Dual files carry complete plain EMF records besides EMF+; the converter's EMF side is
    // the more complete one.
    options.emfplus = false;
    options.svgDelimiter = true;
    char* output = nullptr;
    size_t outputLength = 0;
    emf2svg(input.data(), size_t(input.size()), &output, &outputLength, &options);
    const std::unique_ptr<char, FreeDeleter> svgText(output);
    if (!output || outputLength == 0)
        return {};

    QSvgRenderer svg(QByteArray(output, qsizetype(outputLength)));
    if (!svg.isValid())
        return {};
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    image.fill(Qt::white);
    BoundedPainting bounded(image);
    QPainter painter(&bounded);
    svg.render(&painter, QRectF(QPointF(), QSizeF(size)));
    return image;
}
