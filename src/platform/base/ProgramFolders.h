// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>

#include <functional>

// Where the program keeps its files. A copy that runs from a folder of its own (the build
// folder, a copy on a stick) keeps its settings and scan files beside the executable; an
// installed program, and a copy in a folder the user cannot write to, keeps its settings in
// the user's configuration folder and its scan files in a private temporary folder. main()
// decides this once and hands the result to the windows, so nothing else looks at where the
// executable lies.
struct ProgramFolders {
    QString programFolder;  // the folder the executable lies in
    QString settingsFolder; // holds "Kaleoform V2.1.ini"
    QString scanFolder;     // holds the scan's temporary files; empty when none could be made
    QString helpFile;       // the first page of the manual

    // What the decision looks at.
    struct Facts {
        QString executableFolder;
        QString installedDataFolder; // the program's data folder; empty when not installed
        bool executableFolderWritable = false;
        QString userConfigFolder; // the user's configuration folder for this program
    };

    // The folders for these facts. A private temporary folder is asked of
    // `makePrivateTempFolder` only when the scan files cannot stay beside the executable.
    static ProgramFolders decide(const Facts& facts, const std::function<QString()>& makePrivateTempFolder);

    // The facts about the executable's folder as the file system shows them. The tree is
    // installed when the program's data folder lies where the installation puts it, relative
    // to the executable (`installedDataFolder`, for example "../share/kaleoform").
    static Facts look(const QString& executableFolder, const QString& installedDataFolder,
                      const QString& userConfigFolder);

    // Everything beside the executable in `folder`: a copy that runs from its own folder.
    static ProgramFolders inOneFolder(const QString& folder);

    // "Kaleoform V2.1.ini", named after the program's version.
    static const QString kSettingsFileName;
    // "Kaleoform Optionen.ini" beside it: the options the 44-byte record has no room for.
    static inline const QString kOptionsFileName = QStringLiteral("Kaleoform Optionen.ini");
    // The manual's folder inside the data folder of an installed tree, and beside the
    // executable of a copy that runs from its own folder.
    static inline const QString kHelpFolderName = QStringLiteral("hilfe");
    static inline const QString kHelpStartPage = QStringLiteral("index.html");
};
