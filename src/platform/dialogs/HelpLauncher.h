// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QObject>
#include <QString>

class Dialogs;

// Opens the program's manual, a German HTML page, in the user's browser through the
// desktop's opener (xdg-open). The opener gets the path as its one argument, never through a
// shell, and the program does not wait for it. A missing manual, an opener that cannot be
// started and an opener that finds no browser (it ends with an error) are reported in a
// German error box that says where the manual lies, so the user can open it by hand.
// The launcher owns the openers it started; whatever is still running when it goes away is
// ended without a report.
class HelpLauncher {
public:
    static inline const QString kOpener = QStringLiteral("xdg-open");

    // `opener` is the program started with the manual's path; tests pass a script.
    HelpLauncher(QString helpFile, Dialogs& dialogs, QString opener = kOpener);
    ~HelpLauncher();

    // The menu's "Index" (F1).
    void openHelp();

    // How many openers started by this launcher still run.
    int runningOpeners() const;

private:
    void reportFailure(const QString& reason);

    QString m_helpFile;
    Dialogs& m_dialogs;
    QString m_opener;
    QObject m_openers; // parent of the running opener processes
};
