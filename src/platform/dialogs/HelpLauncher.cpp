// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/dialogs/HelpLauncher.h"

#include <QFileInfo>
#include <QProcess>

#include "core/dialogs/Dialogs.h"
#include "platform/base/GermanQuotes.h"

// The path and opener are stored as given; nothing is checked until openHelp runs.
HelpLauncher::HelpLauncher(QString helpFile, Dialogs& dialogs, QString opener)
    : m_helpFile(std::move(helpFile))
    , m_dialogs(dialogs)
    , m_opener(std::move(opener))
{
}

HelpLauncher::~HelpLauncher()
{
    // The browser an opener started runs on by itself; only the opener is ended here, and
    // quietly: the program is closing and has nobody left to tell.
    for (QProcess* process : m_openers.findChildren<QProcess*>(Qt::FindDirectChildrenOnly)) {
        // The handlers are disconnected before the kill, so the finished and error signals it
        // causes cannot reach reportFailure and open a dialog during teardown.
        process->disconnect();
        process->kill();
        // Waits at most one second per opener, so closing cannot hang on one.
        process->waitForFinished(1000);
    }
}

void HelpLauncher::openHelp()
{
    // A missing manual gets its own message naming the expected path, rather than a failure from
    // the opener.
    if (!QFileInfo(m_helpFile).isFile()) {
        m_dialogs.message(Dialogs::Icon::Error, QStringLiteral("Fehler"),
                          QStringLiteral("Die Hilfe wurde nicht gefunden. Sie sollte in der Datei %1 stehen.")
                              .arg(inGermanQuotes(m_helpFile)),
                          Dialogs::Buttons::Ok);
        return;
    }

    // The process is parented to m_openers so that runningOpeners and the destructor find it. Each
    // call starts a new process, so repeated presses can run several openers at once.
    auto* process = new QProcess(&m_openers);
    process->setProgram(m_opener);
    process->setArguments({m_helpFile});
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::errorOccurred, process, [this, process](QProcess::ProcessError error) {
        // A failed start emits no finished signal, so it is reported here. A crash is left to the
        // finished handler, which sees a non-normal exit.
        if (error != QProcess::FailedToStart)
            return;
        process->deleteLater();
        reportFailure(QStringLiteral("Das Programm %1, das den Browser startet, ließ sich nicht ausführen.")
                          .arg(inGermanQuotes(m_opener)));
    });
    QObject::connect(process, &QProcess::finished, process, [this, process](int code, QProcess::ExitStatus status) {
        process->deleteLater();
        if (status != QProcess::NormalExit || code != 0)
            reportFailure(QStringLiteral("Es ließ sich kein Browser starten."));
    });
    process->start();
}

// Counts children still starting or running; finished ones stay children until their deleteLater
// runs, but they count as NotRunning.
int HelpLauncher::runningOpeners() const
{
    int running = 0;
    for (const QProcess* process : m_openers.findChildren<QProcess*>(Qt::FindDirectChildrenOnly))
        running += process->state() != QProcess::NotRunning ? 1 : 0;
    return running;
}

void HelpLauncher::reportFailure(const QString& reason)
{
    m_dialogs.message(Dialogs::Icon::Error, QStringLiteral("Fehler"),
                      QStringLiteral("Die Hilfe kann nicht angezeigt werden. %1\n\n"
                                     "Sie können die Hilfe selbst in einem Browser öffnen: %2")
                          .arg(reason, inGermanQuotes(m_helpFile)),
                      Dialogs::Buttons::Ok);
}
