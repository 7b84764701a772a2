// SPDX-License-Identifier: GPL-2.0-or-later
#include "CupsTestQueue.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QPrinterInfo>
#include <QProcess>
#include <QThread>

#include "Poppler.h"

namespace CupsTestQueue {

// whyNot must point to a string; it is written only when nullopt is returned.
std::optional<Queue> fromEnvironment(QString* whyNot)
{
    const Queue queue{qEnvironmentVariable("KALEOFORM_TEST_CUPS_QUEUE"),
                      qEnvironmentVariable("KALEOFORM_TEST_CUPS_OUT")};
    // Both variables must be set, or the tests skip.
    if (queue.name.isEmpty() || queue.outFolder.isEmpty()) {
        *whyNot = QStringLiteral("no cups-pdf test queue: run eval \"$(scripts/cups-test-queue start)\" first");
        return std::nullopt;
    }
    // The name must be among the printers Qt reports, so a queue on a stopped daemon is caught
    // here and not at print time.
    if (!QPrinterInfo::availablePrinterNames().contains(queue.name)) {
        *whyNot = QStringLiteral("the CUPS queue %1 does not exist (is its CUPS daemon running?)").arg(queue.name);
        return std::nullopt;
    }
    return queue;
}

QString marginQueueName()
{
    return qEnvironmentVariable("KALEOFORM_TEST_CUPS_MARGIN_QUEUE");
}

QSet<QString> pdfFilesIn(const QString& folder)
{
    const QStringList names = QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    return QSet<QString>(names.begin(), names.end());
}

QString waitForNewPdf(const QString& folder, const QSet<QString>& before, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    // Polls every 200 ms. A new PDF that poppler cannot open yet is tried again on the next pass,
    // so a file still being written is not returned.
    while (!deadline.hasExpired()) {
        for (const QString& name : pdfFilesIn(folder)) {
            if (before.contains(name))
                continue;
            const QString path = QDir(folder).filePath(name);
            QString error;
            if (Poppler::info(path, &error))
                return path;
        }
        QThread::msleep(200);
    }
    return {};
}

::testing::AssertionResult runCupsTool(const QStringList& command)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    // command must not be empty: its first entry is the program and the rest are its arguments.
    process.start(command.first(), command.mid(1));
    if (!process.waitForFinished(30000)) {
        // After the 30 s limit the tool is killed and given 5 s more to end.
        process.kill();
        process.waitForFinished(5000);
        return ::testing::AssertionFailure() << command.join(' ').toStdString() << " did not finish within 30 s";
    }
    // A crash also fails; with merged channels, readAll returns both stdout and stderr.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return ::testing::AssertionFailure()
            << command.join(' ').toStdString() << " failed: " << process.readAll().toStdString();
    return ::testing::AssertionSuccess();
}

CommandsAtEnd::CommandsAtEnd(std::vector<QStringList> commands)
    : m_commands(std::move(commands))
{
}

CommandsAtEnd::~CommandsAtEnd()
{
    // Runs in the given order. EXPECT_TRUE does not abort, so every command runs even when an
    // earlier one fails.
    for (const QStringList& command : m_commands)
        EXPECT_TRUE(runCupsTool(command));
}

} // namespace CupsTestQueue
