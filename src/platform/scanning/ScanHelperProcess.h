// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QTimer>

#include <functional>

#include "platform/scanning/ScanHelperProtocol.h"

// One running scan helper (kaleoform-scan) as the program sees it: started with an argument
// list, never through a shell; messages go to its standard input, its answers come from its
// standard output, its error output is the program's.
//
// Lives on the GUI thread; everything it reports comes from the event loop, never from within
// one of its own calls. Destroying it kills a helper still running.
class ScanHelperProcess : public QObject {
public:
    explicit ScanHelperProcess(const QString& program);
    ~ScanHelperProcess() override;

    // Each message from the helper.
    std::function<void(const ScanHelperProtocol::Message&)> onMessage;
    // Once, when the helper cannot go on: it could not be started, it ended or crashed, or it
    // said something the protocol refuses. The reason is German. Not after stop() or retire().
    std::function<void(const QString& reason)> onFailed;

    void start();
    void send(const ScanHelperProtocol::Message& message);

    // Ends the helper now: SIGTERM, and SIGKILL when it is still there `killMs` later. `ended`
    // runs once it has gone (or could not be made to go within a few seconds more).
    void stop(int killMs, std::function<void()> ended);

    // Lets the helper end by itself: its input is closed. One still there after `graceMs` is
    // stopped. The object deletes itself once the helper has gone.
    void retire(int graceMs, int killMs);

    // The reason for a helper that ended in this way, in German.
    static QString endReason(QProcess::ExitStatus status, int exitCode);

private:
    void readAnswers();
    void failed(const QString& reason);
    void gone();

    QProcess m_process;
    QString m_program;
    QByteArray m_received;
    bool m_stopping = false;
    std::function<void()> m_ended;
    QTimer m_killTimer;
    QTimer m_giveUpTimer;
};
