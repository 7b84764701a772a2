#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QTimer>

#include "Form1.h"
#include "GermanTranslations.h"
#include "ProgramFont.h"
#include "QtDialogs.h"
#include "QtPrinterSurface.h"
#include "SystemClipboard.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Kaleoform"));
    app.setApplicationVersion(QStringLiteral("2.1.1"));
    ProgramFont::install(app);
    installGermanTranslations(app);

    // The one printer of the program: its set-up is kept from one print to the next.
    QPrinter printer(QPrinter::HighResolution);
    QtPrinterSurface printerSurface(printer);
    SystemClipboard clipboard;
    QtDialogs dialogs;
    Form1 mainWindow({QCoreApplication::applicationDirPath(), dialogs, printerSurface, clipboard, QDir::currentPath(),
                      &printer});
    dialogs.setParentWidget(&mainWindow);
    mainWindow.show();
    // A picture named on the command line ("Open with" of a file manager) goes into slot 1.
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 1) {
        const QString path = QFileInfo(arguments.at(1)).absoluteFilePath();
        QTimer::singleShot(0, &mainWindow, [&mainWindow, path] { mainWindow.openPictureFile(path); });
    }
    return app.exec();
}
