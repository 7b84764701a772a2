#include "HelpLauncher.h"

#include <QFileInfo>
#include <QProcess>

#include "Dialogs.h"
#include "GermanQuotes.h"
#include "PathInFolder.h"

HelpLauncher::HelpLauncher(QString programFolder, Dialogs& dialogs, Starter starter)
    : m_programFolder(std::move(programFolder))
    , m_dialogs(dialogs)
    , m_starter(std::move(starter))
{
}

QString HelpLauncher::helpFilePath(const QString& programFolder)
{
    return pathInFolder(programFolder, kHelpFileName);
}

void HelpLauncher::openHelp()
{
    const QString path = helpFilePath(m_programFolder);
    QString failure;
    if (!QFileInfo(path).isFile())
        failure = QStringLiteral("Die Hilfedatei %1 wurde nicht gefunden.").arg(inGermanQuotes(path));
    else if (!m_starter(kViewer, {path}))
        failure = QStringLiteral("Die Hilfe kann nicht angezeigt werden: Das Programm %1 ließ sich nicht starten.")
                      .arg(inGermanQuotes(kViewer));
    if (!failure.isEmpty())
        m_dialogs.message(Dialogs::Icon::Error, QStringLiteral("Fehler"), failure, Dialogs::Buttons::Ok);
}

bool HelpLauncher::startDetached(const QString& program, const QStringList& arguments)
{
    return QProcess::startDetached(program, arguments);
}
