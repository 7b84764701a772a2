// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

// The cups-pdf queue of a CUPS daemon of the tests' own. scripts/cups-test-queue starts it and
// names the queue and its output folder in KALEOFORM_TEST_CUPS_QUEUE and KALEOFORM_TEST_CUPS_OUT;
// the queue administration commands (cupsreject, lpadmin) reach the same daemon through
// CUPS_SERVER, which the script sets as well.
namespace CupsTestQueue {

// While it lives, `queue` is this process's default printer (libcups takes PRINTER before the
// print server's default), so that a test neither depends on nor changes the default of the
// machine or of the test daemon. A queue that does not exist means there is no default.
class DefaultPrinter {
public:
    explicit DefaultPrinter(const QString& queue)
        : m_had(qEnvironmentVariableIsSet("PRINTER"))
        , m_before(qgetenv("PRINTER"))
    {
        qputenv("PRINTER", queue.toLocal8Bit());
    }
    ~DefaultPrinter()
    {
        if (m_had)
            qputenv("PRINTER", m_before);
        else
            qunsetenv("PRINTER");
    }
    DefaultPrinter(const DefaultPrinter&) = delete;
    DefaultPrinter& operator=(const DefaultPrinter&) = delete;

private:
    bool m_had;
    QByteArray m_before;
};

struct Queue {
    QString name;
    QString outFolder; // where cups-pdf writes the printed pages
};

// The started queue, or nullopt with the reason in *whyNot (the tests then skip).
std::optional<Queue> fromEnvironment(QString* whyNot);

// The second queue of the same daemon, whose printer cannot reach the sheet's edges (empty
// when the script did not name it). It writes into the same folder.
QString marginQueueName();

QSet<QString> pdfFilesIn(const QString& folder);

// Waits (bounded) until cups-pdf has written a new PDF that poppler can read; empty when none came.
QString waitForNewPdf(const QString& folder, const QSet<QString>& before, int timeoutMs);

// Runs one CUPS command-line tool against the test daemon; a failure carries its output.
::testing::AssertionResult runCupsTool(const QStringList& command);

// Queue administration that a case changes and must put back, even when the case fails.
class CommandsAtEnd {
public:
    explicit CommandsAtEnd(std::vector<QStringList> commands);
    ~CommandsAtEnd();
    CommandsAtEnd(const CommandsAtEnd&) = delete;
    CommandsAtEnd& operator=(const CommandsAtEnd&) = delete;

private:
    std::vector<QStringList> m_commands;
};

} // namespace CupsTestQueue
