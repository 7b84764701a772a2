#include <QApplication>

#include "Form1.h"
#include "ProgramFont.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Kaleoform"));
    app.setApplicationVersion(QStringLiteral("2.1.1"));
    ProgramFont::install(app);

    Form1 mainWindow({QCoreApplication::applicationDirPath(), nullptr});
    mainWindow.show();
    return app.exec();
}
