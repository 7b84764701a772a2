// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/printing/PrinterSettings.h"

#include <QPrintEngine>

namespace {

// Where Qt's CUPS print engine keeps the job options the dialog's "Job Options" page edits.
constexpr auto kJobOptionsKey = QPrintEngine::PrintEnginePropertyKey(0xfe00);

} // namespace

PrinterSettings PrinterSettings::of(QPrinter& printer)
{
    PrinterSettings settings;
    settings.outputFormat = printer.outputFormat();
    settings.printerName = printer.printerName();
    settings.outputFileName = printer.outputFileName();
    settings.pageLayout = printer.pageLayout();
    settings.colorMode = printer.colorMode();
    settings.duplex = printer.duplex();
    settings.pageOrder = printer.pageOrder();
    settings.printRange = printer.printRange();
    settings.fromPage = printer.fromPage();
    settings.toPage = printer.toPage();
    settings.copyCount = printer.copyCount();
    settings.collateCopies = printer.collateCopies();
    if (settings.outputFormat == QPrinter::NativeFormat)
        settings.jobOptions = printer.printEngine()->property(kJobOptionsKey);
    return settings;
}

void PrinterSettings::applyTo(QPrinter& printer) const
{
    // Setting a file name or a printer can switch the output format, so the format is set
    // once more after them.
    printer.setOutputFormat(outputFormat);
    if (outputFormat == QPrinter::NativeFormat)
        printer.setPrinterName(printerName);
    printer.setOutputFileName(outputFileName);
    printer.setOutputFormat(outputFormat);
    printer.setPageLayout(pageLayout);
    printer.setColorMode(colorMode);
    printer.setDuplex(duplex);
    printer.setPageOrder(pageOrder);
    printer.setPrintRange(printRange);
    printer.setFromTo(fromPage, toPage);
    printer.setCopyCount(copyCount);
    printer.setCollateCopies(collateCopies);
    if (outputFormat == QPrinter::NativeFormat && jobOptions.isValid())
        printer.printEngine()->setProperty(kJobOptionsKey, jobOptions);
}
