// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/scanning/ScanHelperProcess.h"

#include <string.h>

namespace {

// How long a helper that SIGKILL did not end (stuck in the kernel) is waited for.
constexpr int kUnkillableMs = 5000;

QString signalName(int signal)
{
    // A signal with no known abbreviation is shown as its bare number.
    const char* name = sigabbrev_np(signal);
    return name ? QStringLiteral("SIG") + QString::fromLatin1(name) : QString::number(signal);
}

} // namespace

// Only FailedToStart is reported from errorOccurred; a helper that exits or crashes reaches
// failed() through finished instead. The kill timer sends SIGKILL and arms the give-up timer, so
// gone() still runs when the process never reports its end.
ScanHelperProcess::ScanHelperProcess(const QString& program)
    : m_program(program)
{
    m_process.setProgram(program);
    m_process.setArguments({});
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_killTimer.setSingleShot(true);
    m_giveUpTimer.setSingleShot(true);
    connect(&m_process, &QProcess::readyReadStandardOutput, this, [this] { readAnswers(); });
    connect(&m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            failed(QStringLiteral("Das Einleseprogramm „%1“ fehlt oder lässt sich nicht starten.").arg(m_program));
    });
    connect(&m_process, &QProcess::finished, this, [this](int exitCode, QProcess::ExitStatus status) {
        // An end the program did not ask for is reported as a failure first; gone() then runs any
        // ended callback that stop() or retire() left.
        if (!m_stopping)
            failed(endReason(status, exitCode));
        gone();
    });
    connect(&m_killTimer, &QTimer::timeout, this, [this] {
        m_process.kill();
        m_giveUpTimer.start(kUnkillableMs);
    });
    connect(&m_giveUpTimer, &QTimer::timeout, this, [this] { gone(); });
}

ScanHelperProcess::~ScanHelperProcess()
{
    // Disconnecting first keeps finished from reaching the handlers while the object is being
    // destroyed; the kill is followed by a bounded blocking wait.
    m_process.disconnect(this);
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(kUnkillableMs);
    }
}

void ScanHelperProcess::start()
{
    m_process.start();
}

void ScanHelperProcess::send(const ScanHelperProtocol::Message& message)
{
    m_process.write(ScanHelperProtocol::encode(message));
}

void ScanHelperProcess::stop(int killMs, std::function<void()> ended)
{
    onMessage = nullptr;
    onFailed = nullptr;
    m_ended = std::move(ended);
    m_stopping = true;
    if (m_process.state() == QProcess::NotRunning) {
        // Queued so that `ended` runs from the event loop and not inside stop(), even when there
        // is nothing to end.
        QMetaObject::invokeMethod(
            this, [this] { gone(); }, Qt::QueuedConnection);
        return;
    }
    m_process.terminate();
    m_killTimer.start(killMs);
}

void ScanHelperProcess::retire(int graceMs, int killMs)
{
    onMessage = nullptr;
    onFailed = nullptr;
    m_stopping = true;
    m_ended = [this] { deleteLater(); };
    if (m_process.state() == QProcess::NotRunning) {
        QMetaObject::invokeMethod(
            this, [this] { gone(); }, Qt::QueuedConnection);
        return;
    }
    // Closing standard input lets the helper see the end of its input. The grace timer belongs to
    // this object, and if the helper is gone by then it does nothing.
    m_process.closeWriteChannel();
    QTimer::singleShot(graceMs, this, [this, killMs] {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        m_killTimer.start(killMs);
    });
}

QString ScanHelperProcess::endReason(QProcess::ExitStatus status, int exitCode)
{
    if (status == QProcess::CrashExit)
        return QStringLiteral("Der Scanner-Treiber ist abgestürzt (%1).").arg(signalName(exitCode));
    return QStringLiteral("Der Scanner-Treiber hat sich unerwartet beendet (Rückgabewert %1).").arg(exitCode);
}

void ScanHelperProcess::readAnswers()
{
    m_received += m_process.readAllStandardOutput();
    // Checked on each pass so that answers still buffered after stop() or retire() are dropped.
    // After Refused the bytes stay in the buffer, but failed() has already cleared onFailed, so a
    // later read reports nothing again.
    while (!m_stopping) {
        const ScanHelperProtocol::Decoded decoded = ScanHelperProtocol::decode(m_received);
        if (decoded.status == ScanHelperProtocol::Decoded::Status::NeedMore)
            return;
        if (decoded.status == ScanHelperProtocol::Decoded::Status::Refused) {
            failed(QStringLiteral("Der Scanner-Treiber hat eine unverständliche Antwort gegeben."));
            return;
        }
        m_received.remove(0, decoded.used);
        if (onMessage)
            onMessage(*decoded.message);
    }
}

void ScanHelperProcess::failed(const QString& reason)
{
    if (m_stopping)
        return;
    // Reported once, from the event loop, whatever Qt reports next.
    const std::function<void(const QString&)> report = std::move(onFailed);
    onFailed = nullptr;
    onMessage = nullptr;
    if (report)
        QMetaObject::invokeMethod(
            this, [report, reason] { report(reason); }, Qt::QueuedConnection);
}

void ScanHelperProcess::gone()
{
    m_killTimer.stop();
    m_giveUpTimer.stop();
    // Taken out before it is called, so a second gone() (finished arriving after the give-up
    // timer) finds nothing to run, and `ended` may delete this object.
    const std::function<void()> ended = std::move(m_ended);
    m_ended = nullptr;
    if (ended)
        ended();
}
