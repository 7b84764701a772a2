// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QImage>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// Reads PDF files back through poppler's command-line tools, to check what a print produced.
namespace Poppler {

struct PdfInfo {
    int pages = 0;
    QSizeF pageSizePoints; // of the first page
};

struct ImageEntry {
    int page = 0;
    QString type;     // "image", "smask", ...
    QString objectId; // "num gen": the same id means one embedded picture drawn again
    QSize pixels;     // as stored in the file
};

// Runs a tool with a bounded wait; its standard output, or nullopt (with a message in
// *error) when it could not run or failed.
std::optional<QString> run(const QString& program, const QStringList& arguments, QString* error);

std::optional<PdfInfo> info(const QString& pdfPath, QString* error);
std::optional<std::vector<ImageEntry>> images(const QString& pdfPath, QString* error);

// How often pictures are drawn in the file and how many picture objects it stores for them.
struct ImageUse {
    int drawn = 0;
    int stored = 0;
};
ImageUse imageUse(const std::vector<ImageEntry>& entries);
// The first page at the given resolution, without anti-aliasing so thin lines stay dark.
QImage rasterise(const QString& pdfPath, int dotsPerInch, QString* error);

} // namespace Poppler
