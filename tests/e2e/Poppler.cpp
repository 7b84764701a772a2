// SPDX-License-Identifier: GPL-2.0-or-later
#include "Poppler.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

namespace Poppler {

// Starts the tool and waits up to 60 s; it returns standard output, decoded in the local 8-bit
// encoding. On failure it returns nullopt and writes to *error.
std::optional<QString> run(const QString& program, const QStringList& arguments, QString* error)
{
    QProcess process;
    process.start(program, arguments);
    // A timeout, a crash and a nonzero exit all count as failure. The message joins the command
    // line, Qt's error string and whatever the tool wrote to standard error.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        *error = program + QLatin1Char(' ') + arguments.join(QLatin1Char(' ')) + QStringLiteral(" failed: ")
            + process.errorString() + QLatin1Char(' ') + QString::fromLocal8Bit(process.readAllStandardError());
        // Ends a tool still running after the timeout, and gives it up to 5 s to stop before the
        // QProcess is destroyed.
        process.kill();
        process.waitForFinished(5000);
        return std::nullopt;
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

std::optional<PdfInfo> info(const QString& pdfPath, QString* error)
{
    const std::optional<QString> output = run(QStringLiteral("pdfinfo"), {pdfPath}, error);
    if (!output)
        return std::nullopt;
    PdfInfo result;
    // MultilineOption lets ^ match at every line start. Where there are several "Page size" lines,
    // the first one, for page 1, is taken. For "Page size: 595.28 x 841.89 pts" the captures are
    // 595.28 and 841.89.
    const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption);
    const QRegularExpression size(QStringLiteral("^Page size:\\s+([\\d.]+) x ([\\d.]+) pts"),
                                  QRegularExpression::MultilineOption);
    const QRegularExpressionMatch pagesMatch = pages.match(*output);
    const QRegularExpressionMatch sizeMatch = size.match(*output);
    if (!pagesMatch.hasMatch() || !sizeMatch.hasMatch()) {
        *error = QStringLiteral("unexpected pdfinfo output: ") + *output;
        return std::nullopt;
    }
    result.pages = pagesMatch.captured(1).toInt();
    result.pageSizePoints = QSizeF(sizeMatch.captured(1).toDouble(), sizeMatch.captured(2).toDouble());
    return result;
}

std::optional<std::vector<ImageEntry>> images(const QString& pdfPath, QString* error)
{
    const std::optional<QString> output = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdfPath}, error);
    if (!output)
        return std::nullopt;
    // page num type width height color comp bpc enc interp object ID x-ppi y-ppi size ratio
    std::vector<ImageEntry> entries;
    const QStringList lines = output->split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        // The line is split on runs of spaces, so column widths don't matter. A row "1 0 image 400
        // 530 rgb 3 8 image no 12 0 ..." gives page 1, type "image", id "12 0" and 400 × 530
        // pixels.
        const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        bool isNumber = false;
        const int page = fields.value(0).toInt(&isNumber);
        // A short row is skipped too, so fields[11] always exists below.
        if (!isNumber || fields.size() < 12)
            continue; // the two heading lines
        entries.push_back(
            {page, fields[2], fields[10] + QLatin1Char(' ') + fields[11], QSize(fields[3].toInt(), fields[4].toInt())});
    }
    return entries;
}

ImageUse imageUse(const std::vector<ImageEntry>& entries)
{
    QSet<QString> objects;
    ImageUse use;
    for (const ImageEntry& entry : entries) {
        // Only "image" rows count; smask and other types are left out of both counts. Thirty rows
        // with id "12 0" give drawn 30 and stored 1.
        if (entry.type == QLatin1String("image")) {
            objects.insert(entry.objectId);
            ++use.drawn;
        }
    }
    use.stored = int(objects.size());
    return use;
}

QImage rasterise(const QString& pdfPath, int dotsPerInch, QString* error)
{
    // The folder and the page file in it are removed when this function returns, after the image
    // has been read into memory.
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    // With -f 1 -l 1 only page 1 is rendered, and -singlefile drops the page number from the file
    // name, so the file is always the prefix plus ".ppm".
    const QStringList arguments{QStringLiteral("-r"),
                                QString::number(dotsPerInch),
                                QStringLiteral("-f"),
                                QStringLiteral("1"),
                                QStringLiteral("-l"),
                                QStringLiteral("1"),
                                QStringLiteral("-singlefile"),
                                QStringLiteral("-aa"),
                                QStringLiteral("no"),
                                QStringLiteral("-aaVector"),
                                QStringLiteral("no"),
                                pdfPath,
                                prefix};
    if (!run(QStringLiteral("pdftoppm"), arguments, error))
        return {};
    QImage page(prefix + QStringLiteral(".ppm"));
    if (page.isNull())
        *error = QStringLiteral("pdftoppm wrote no readable page");
    return page.convertToFormat(QImage::Format_RGB32);
}

} // namespace Poppler
