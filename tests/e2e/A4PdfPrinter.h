// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>

// A printer at high resolution writing A4 PDF files into a temporary folder of its own,
// first into the file `firstFile` there.
class A4PdfPrinter {
public:
    explicit A4PdfPrinter(const QString& firstFile)
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfPath(firstFile));
        printer.setPageSize(QPageSize(QPageSize::A4));
    }

    bool hasFolder() const { return m_folder.isValid(); }
    QString pdfPath(const QString& name) const { return m_folder.filePath(name); }

private:
    QTemporaryDir m_folder;

public:
    QPrinter printer{QPrinter::HighResolution};
};
