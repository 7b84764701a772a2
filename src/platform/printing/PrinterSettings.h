// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QPageLayout>
#include <QPrinter>
#include <QString>
#include <QVariant>

// A copy of everything the printer set-up dialog can change on a QPrinter, so that a cancelled
// dialog can put the printer back exactly as it was.
struct PrinterSettings {
    QPrinter::OutputFormat outputFormat = QPrinter::NativeFormat;
    QString printerName;
    QString outputFileName;
    QPageLayout pageLayout;
    QPrinter::ColorMode colorMode = QPrinter::Color;
    QPrinter::DuplexMode duplex = QPrinter::DuplexNone;
    QPrinter::PageOrder pageOrder = QPrinter::FirstPageFirst;
    QPrinter::PrintRange printRange = QPrinter::AllPages;
    int fromPage = 0;
    int toPage = 0;
    int copyCount = 1;
    bool collateCopies = true;
    QVariant jobOptions; // the CUPS job options (page set, pages per sheet, banners)

    static PrinterSettings of(QPrinter& printer);
    void applyTo(QPrinter& printer) const;
};
