// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QSize>
#include <QString>

#include <memory>
#include <optional>

struct heif_context;
struct heif_image_handle;

// A HEIC or HEIF photo, read through libheif: the main picture of the file, upright as the
// file's own turn and mirror say, with its colour profile when it has one. Qt has no reader
// for these files.
class HeifFile {
public:
    // Whether the first bytes are those of a HEIF file of HEVC pictures: an "ftyp" box whose
    // brand is one of the still-picture brands phones and cameras write.
    static bool looksLikeHeif(QByteArrayView head);

    // Reads the file's structure; nothing is decoded yet. A German reason in *problem when the
    // file is no readable HEIF file.
    static std::optional<HeifFile> open(const QString& path, QString* problem);

    // The main picture's size as it is shown, after the file's turn.
    QSize size() const;

    // The main picture at its full size (RGB32, or ARGB32 with an alpha channel), tagged with
    // the file's colour profile. A null image and a German reason in *problem when decoding fails.
    QImage decode(QString* problem) const;

private:
    struct ContextDeleter {
        void operator()(heif_context* context) const;
    };
    struct HandleDeleter {
        void operator()(heif_image_handle* handle) const;
    };

    using Context = std::unique_ptr<heif_context, ContextDeleter>;
    using Handle = std::unique_ptr<heif_image_handle, HandleDeleter>;

    HeifFile(Context context, Handle handle);

    Context m_context; // outlives the handle, which is released first
    Handle m_handle;
};
