// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/CommandLine.h"

#include "platform/base/PathInFolder.h"
#include "platform/base/ProgramFolders.h"

namespace CommandLine {

// Scans left to right and answers the first of "--help", "-h" or "--version" it meets, so
// ["--version", "-h"] gives Version. Other arguments, unknown options included, are passed over.
// An empty list, or one with neither option, gives Run.
Request parse(const QStringList& arguments)
{
    for (const QString& argument : arguments) {
        // Anything after "--" is no option of anybody's.
        if (argument == QLatin1String("--"))
            break;
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h"))
            return Request::Help;
        if (argument == QLatin1String("--version"))
            return Request::Version;
    }
    return Request::Run;
}

// Only one picture is taken; later names are ignored. For ["-x", "a.jpg", "b.jpg"] the result is
// "a.jpg", and for ["--", "-bild.png"] it is "-bild.png". A lone "-" counts as an option here.
QString pictureFile(const QStringList& arguments)
{
    bool optionsEnded = false;
    for (const QString& argument : arguments) {
        // Only the first "--" is consumed. A second one comes after optionsEnded is set, so it is
        // returned as the file name.
        if (!optionsEnded && argument == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        if (optionsEnded || !argument.startsWith(QLatin1Char('-')))
            return argument;
    }
    // Reached for an empty list, for a list of options only, or when nothing follows "--".
    return {};
}

// %1 and %2 join the settings folder with the fixed names of the settings and options files. %3 is
// the help file path as the folders hold it.
QString helpText(const ProgramFolders& folders)
{
    return QStringLiteral("Aufruf: kaleoform [--help | --version | BILDDATEI]\n"
                          "\n"
                          "Kaleoform druckt Fotos: Bis zu vier Bilder aus Bilddateien (JPEG, PNG, HEIC,\n"
                          "TIFF, WebP, BMP, GIF, EMF, WMF), aus der Zwischenablage oder von einem Scanner\n"
                          "bekommen je eines von neun Formaten zwischen 7 cm x 10 cm und 13 cm x 18 cm und\n"
                          "werden gemeinsam auf einem A4-Blatt angeordnet und gedruckt. Ein einzelnes Bild\n"
                          "druckt das Programm auch auf einer ganzen Seite oder als Bogen mit 30 Passbildern.\n"
                          "\n"
                          "Das Programm wird in seinem Fenster bedient; Bilder wählen Sie dort mit\n"
                          "„Öffnen“, „Einfügen“ oder „Bild einlesen“. Eine beim Aufruf genannte Bilddatei\n"
                          "kommt gleich nach dem Start in Bild 1.\n"
                          "\n"
                          "Optionen:\n"
                          "  -h, --help     zeigt diese Hilfe und beendet das Programm\n"
                          "      --version  zeigt Version und Lizenz und beendet das Programm\n"
                          "\n"
                          "Dateien:\n"
                          "  %1\n"
                          "      Fensterlage, Größe und Einstellungen des Hauptfensters\n"
                          "  %2\n"
                          "      weitere Optionen, etwa „Extras → Bilder automatisch drehen“\n"
                          "  %3\n"
                          "      die Bedienungsanleitung, im Programm mit F1 oder „Hilfe → Index“\n")
        .arg(pathInFolder(folders.settingsFolder, ProgramFolders::kSettingsFileName),
             pathInFolder(folders.settingsFolder, ProgramFolders::kOptionsFileName), folders.helpFile);
}

// The version string goes into %1 as given, directly after the program's name on the first line.
QString versionText(const QString& version)
{
    return QStringLiteral("Kaleoform %1\n"
                          "Lizenz: GNU General Public License, Version 2 oder später (GPL-2.0-or-later)\n"
                          "Dies ist freie Software: Sie dürfen sie verändern und weitergeben.\n"
                          "Es gibt KEINE GEWÄHRLEISTUNG, soweit das Gesetz es zulässt.\n")
        .arg(version);
}

} // namespace CommandLine
