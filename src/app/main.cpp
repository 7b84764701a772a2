// SPDX-License-Identifier: GPL-2.0-or-later
#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <optional>

#include "app/CommandLine.h"
#include "app/Form1.h"
#include "app/ProgramApplication.h"
#include "app/TerminationSignals.h"
#include "platform/base/FileSystemNames.h"
#include "platform/base/PathInFolder.h"
#include "platform/base/ProgramFolders.h"
#include "platform/dialogs/QtDialogs.h"
#include "platform/pictures/JpegDecoderMemory.h"
#include "platform/pictures/SystemClipboard.h"
#include "platform/printing/ProgramPrinter.h"
#include "platform/printing/QtPrinterSurface.h"
#include "platform/scanning/SaneScanner.h"
#include "platform/widgets/EarlyFontConfiguration.h"

namespace {

// The one place that decides where the program keeps its files. `privateTemp` receives the
// private temporary folder for the scan files when they cannot stay beside the executable;
// it lives as long as the caller keeps it and is removed with everything in it.
ProgramFolders locateFolders(std::optional<QTemporaryDir>* privateTemp)
{
    const ProgramFolders::Facts facts
        = ProgramFolders::look(QCoreApplication::applicationDirPath(), QStringLiteral(KALEOFORM_INSTALLED_DATA_FOLDER),
                               QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
    return ProgramFolders::decide(facts, [privateTemp]() -> QString {
        if (!privateTemp)
            return {};
        privateTemp->emplace(QDir::temp().filePath(QStringLiteral("kaleoform-XXXXXX")));
        return (*privateTemp)->isValid() ? (*privateTemp)->path() : QString();
    });
}

int answerCommandLine(CommandLine::Request request, int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ProgramApplication::name(app);
    const QString text = request == CommandLine::Request::Help
        ? CommandLine::helpText(locateFolders(nullptr))
        : CommandLine::versionText(QCoreApplication::applicationVersion());
    std::fputs(text.toLocal8Bit().constData(), stdout);
    return 0;
}

// The arguments without the program's name, read as file names are: a name that is not valid
// UTF-8 keeps its bytes, so that it opens.
QStringList argumentsOf(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(FileSystemNames::decode(argv[i]));
    return arguments;
}

} // namespace

int main(int argc, char** argv)
{
    if (const auto request = CommandLine::parse(argumentsOf(argc, argv)); request != CommandLine::Request::Run)
        return answerCommandLine(request, argc, argv);

    JpegDecoderMemory::keepWithinAllocationLimit();
    EarlyFontConfiguration fontConfiguration;
    QApplication app(argc, argv);
    ProgramApplication::prepare(app);

    std::optional<QTemporaryDir> scanTemp;
    const ProgramFolders folders = locateFolders(&scanTemp);

    // The one printer of the program: its set-up is kept from one print to the next. It is
    // made when first needed, so that the start waits for no print server.
    ProgramPrinter printer;
    QtPrinterSurface printerSurface(printer);
    SystemClipboard clipboard;
    QtDialogs dialogs;
    SaneScanner scanner;
    fontConfiguration.waitUntilRead();
    Form1 mainWindow({folders, dialogs, printerSurface, clipboard, scanner, QDir::currentPath(), &printer});
    dialogs.setParentWidget(&mainWindow);
    scanner.setOwner(&mainWindow);
    ProgramApplication::giveIconAfterFirstPaint(mainWindow);
    mainWindow.show();
    // Ended by the system, the program ends as from its menu, and the private temporary
    // folder goes with scanTemp when main returns.
    const TerminationSignals termination([&mainWindow] {
        mainWindow.endForSystem();
        // exit(), not quit(): a disabled main window refuses to close, and a message box may
        // be waiting for an answer.
        QCoreApplication::exit(0);
    });
    // A picture named on the command line ("Open with" of a file manager) goes into slot 1.
    // QApplication has taken its own options out of argv.
    if (const QString file = CommandLine::pictureFile(argumentsOf(argc, argv)); !file.isEmpty()) {
        // Joined by hand: QFileInfo would lose the bytes of a name that is not UTF-8.
        const QString path = file.startsWith(QLatin1Char('/')) ? file : pathInFolder(QDir::currentPath(), file);
        QTimer::singleShot(0, &mainWindow, [&mainWindow, path] { mainWindow.openPictureFile(path); });
    }
    return app.exec();
}
