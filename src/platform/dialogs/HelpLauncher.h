#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class Dialogs;

// Opens the program's help file "Kaleoform V2.1.hlp" from the program folder in the desktop's
// viewer for it (xdg-open). The viewer gets the path as its one argument, never through a
// shell, and the program does not wait for it. A missing help file or a viewer that cannot be
// started is reported in a German error box.
class HelpLauncher {
public:
    // Starts a program detached; true when it started. Tests replace it.
    using Starter = std::function<bool(const QString& program, const QStringList& arguments)>;

    static inline const QString kHelpFileName = QStringLiteral("Kaleoform V2.1.hlp");
    static inline const QString kViewer = QStringLiteral("xdg-open");

    HelpLauncher(QString programFolder, Dialogs& dialogs, Starter starter = startDetached);

    // The help file's path: the folder, a "/" unless the folder ends with one, the name.
    static QString helpFilePath(const QString& programFolder);

    // The menu's "Index" (F1).
    void openHelp();

    static bool startDetached(const QString& program, const QStringList& arguments);

private:
    QString m_programFolder;
    Dialogs& m_dialogs;
    Starter m_starter;
};
