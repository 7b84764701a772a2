#include <QApplication>

#include "Form1.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Kaleoform"));
    app.setApplicationVersion(QStringLiteral("2.1.1"));

    Form1 mainWindow({QCoreApplication::applicationDirPath(), nullptr});
    mainWindow.show();
    return app.exec();
}
