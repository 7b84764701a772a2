#include <QApplication>
#include <QPrinter>

#include "Form1.h"
#include "GermanTranslations.h"
#include "ProgramFont.h"
#include "QtDialogs.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Kaleoform"));
    app.setApplicationVersion(QStringLiteral("2.1.1"));
    ProgramFont::install(app);
    installGermanTranslations(app);

    // The one printer of the program: its set-up is kept from one print to the next.
    QPrinter printer(QPrinter::HighResolution);
    QtDialogs dialogs;
    Form1 mainWindow({QCoreApplication::applicationDirPath(), dialogs, &printer});
    dialogs.setParentWidget(&mainWindow);
    mainWindow.show();
    return app.exec();
}
