// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/ProgramApplication.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include "app/ProgramIcon.h"
#include "platform/base/ProgramVersion.h"
#include "platform/dialogs/GermanTranslations.h"
#include "platform/widgets/ProgramFont.h"
#include "platform/widgets/ProgramStyle.h"

namespace ProgramApplication {

namespace {

// Waits for the first paint of the window it watches, then gives the icon on the next turn
// of the event loop, when the painted window is on the screen, and goes.
class IconAfterFirstPaint : public QObject {
public:
    explicit IconAfterFirstPaint(QWidget& window)
        : QObject(&window)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                QApplication::setWindowIcon(ProgramIcon::icon());
                deleteLater();
            });
        }
        return false;
    }
};

} // namespace

void name(QCoreApplication& application)
{
    application.setApplicationName(QStringLiteral("Kaleoform"));
    application.setApplicationVersion(QStringLiteral(KALEOFORM_VERSION));
}

void prepare(QApplication& application)
{
    ProgramStyle::install();
    name(application);
    QGuiApplication::setDesktopFileName(QStringLiteral("de.kaleoform.Kaleoform"));
    ProgramFont::install(application);
    installGermanTranslations(application);
}

void giveIconAfterFirstPaint(QWidget& mainWindow)
{
    new IconAfterFirstPaint(mainWindow);
}

} // namespace ProgramApplication
