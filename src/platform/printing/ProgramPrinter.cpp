// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/printing/ProgramPrinter.h"

#include <QPrinter>

#include "platform/base/GermanQuotes.h"
#include "platform/printing/PrintServer.h"

namespace {

// Each job message starts with this prefix and gives the reason after it. kJobServerSilent adds a
// request to try again later.
const QString kNotStarted = QStringLiteral("Der Druck konnte nicht gestartet werden: ");
const QString kServerSilent = QStringLiteral("Der Druckserver antwortet nicht.");
const QString kJobServerSilent
    = kNotStarted + kServerSilent + QStringLiteral(" Bitte versuchen Sie es später noch einmal.");

// Only PDF output counts as printing to a file. Its target is then the file name; otherwise the
// target is the queue name.
bool printsToFile(const QPrinter& printer)
{
    return printer.outputFormat() == QPrinter::PdfFormat;
}

QString targetOf(const QPrinter& printer)
{
    return printsToFile(printer) ? printer.outputFileName() : printer.printerName();
}

} // namespace

ProgramPrinter::ProgramPrinter(std::chrono::milliseconds answerLimit)
    : m_answerLimit(answerLimit)
{
}

ProgramPrinter::ProgramPrinter(QPrinter& printer, std::chrono::milliseconds answerLimit)
    : m_answerLimit(answerLimit)
    , m_printer(&printer)
{
}

ProgramPrinter::~ProgramPrinter() = default;

// When no printer was handed in, the first call makes a high-resolution one owned by m_made. Later
// calls return that same printer.
QPrinter& ProgramPrinter::printer()
{
    if (!m_printer) {
        m_made = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_printer = m_made.get();
    }
    return *m_printer;
}

// Returns the printer ready for a job, or null together with the German message for the user.
ProgramPrinter::Job ProgramPrinter::forJob()
{
    // PDF output to a named file needs no print server, so nothing is asked.
    if (m_printer && printsToFile(*m_printer) && !m_printer->outputFileName().isEmpty())
        return {m_printer, {}};

    QString asked = m_printer ? m_printer->printerName() : QString();
    // Asks about the named queue, or about the default queue when no printer exists yet. A silent
    // server ends the job here.
    PrintServer::Reply reply = PrintServer::askWhileRepainting(asked, m_answerLimit);
    if (reply.reach == PrintServer::Reach::Silent)
        return {nullptr, kJobServerSilent};

    QPrinter& printer = this->printer();
    // A printer with no target is sent to the server's default queue, when the server has one.
    if (targetOf(printer).isEmpty() && !reply.defaultQueue.isEmpty()) {
        printer.setOutputFormat(QPrinter::NativeFormat);
        printer.setPrinterName(reply.defaultQueue);
    }
    const QString target = targetOf(printer);
    if (target.isEmpty())
        return {nullptr, kNotStarted + QStringLiteral("Es ist kein Drucker eingerichtet.")};
    if (printsToFile(printer))
        return {&printer, {}};

    // A printer made just now names the queue Qt chose, which may not be the one asked about.
    if (target != (asked.isEmpty() ? reply.defaultQueue : asked)) {
        // The queue state in the first reply belongs to another queue, so the server is asked once
        // more, this time about the target.
        reply = PrintServer::askWhileRepainting(target, m_answerLimit);
        if (reply.reach == PrintServer::Reach::Silent)
            return {nullptr, kJobServerSilent};
    }
    // Only an accepting queue gives the printer back. A missing or rejecting queue is named in the
    // message instead.
    switch (reply.queue) {
    case PrintServer::QueueState::Missing:
        return {nullptr,
                kNotStarted + QStringLiteral("Der Drucker %1 ist nicht verfügbar.").arg(inGermanQuotes(target))};
    case PrintServer::QueueState::Rejecting:
        return {
            nullptr,
            kNotStarted
                + QStringLiteral("Der Drucker %1 nimmt zurzeit keine Druckaufträge an.").arg(inGermanQuotes(target))};
    case PrintServer::QueueState::Accepting:
        break;
    }
    return {&printer, {}};
}

// Setup needs only an answering server; the queue's state is not checked. A printer that prints to
// a file asks about the default queue instead of its own name. failure may be null.
QPrinter* ProgramPrinter::forSetup(QString* failure)
{
    const QString asked = m_printer && !printsToFile(*m_printer) ? m_printer->printerName() : QString();
    if (PrintServer::askWhileRepainting(asked, m_answerLimit).reach == PrintServer::Reach::Silent) {
        if (failure)
            *failure
                = kServerSilent + QStringLiteral(" Die Drucker lassen sich erst wieder einrichten, wenn er antwortet.");
        return nullptr;
    }
    return &printer();
}
