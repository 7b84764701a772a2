// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/Form1.h"

#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QStringList>

#include "core/dialogs/Dialogs.h"
#include "platform/scanning/SaneStatusText.h"
#include "platform/scanning/Scanner.h"
#include "sources/frmtwain.h"

namespace {

const QString kScanWarning = QStringList{
    QStringLiteral("Hinweis: Das aktuell angezeigte Bild wird durch das eingelesene ersetzt werden."),
    QStringLiteral("Das momentane Bild wir nicht gelöscht, sofern es aus einer Datei stammt."),
    QString(),
    QStringLiteral("Bitte beachten: Lesen Sie von einer externen Quelle, wie Kamera, Scanner etc. immer"),
    QStringLiteral("nur ein einzelnes Bild ein!"),
    QStringLiteral("Es können vom Programm nur Bilder verarbeitet werden,"),
    QStringLiteral("die folgende Bedingungen erfüllen:"),
    QString(),
    QStringLiteral("1. Das Bild muß im True-Color (24-Bit) eingelesen worden sein."),
    QStringLiteral("2. Es darf nicht komprimiert sein."),
    QString(),
    QStringLiteral("Ansonsten kommt es nach dem Einlesen zu einem Fehler."),
    QString(),
    QStringLiteral("TWAIN-Quelle jetzt ansteuern?"),
}.join(QLatin1Char('\n'));

const QString kNoScanFile
    = QStringLiteral("Ein Fehler beim Einlesen der Datei ist aufgetreten: Es wurde keine Datei erzeugt.");
const QString kNoScanFolder
    = QStringLiteral("Für das eingelesene Bild konnte kein vorläufiger Ordner angelegt werden.");

} // namespace

frmtwain& Form1::frmtwainWindow()
{
    if (!m_frmtwain)
        m_frmtwain = std::make_unique<frmtwain>(*this, m_services.dialogs, m_services.clipboard,
                                                m_services.folders.scanFolder, this);
    return *m_frmtwain;
}

void Form1::Command9_Click()
{
    if (currentSlot().isFilled() && !askYesNo(QStringLiteral("Bild einlesen"), kScanWarning))
        return;
    if (m_services.folders.scanFolder.isEmpty()) {
        // No folder of its own for the scan files: nothing is written anywhere else instead.
        m_services.dialogs.message(Dialogs::Icon::Error, QStringLiteral("Fehler"),
                                   kNoScanFile + QLatin1Char('\n') + kNoScanFolder, Dialogs::Buttons::Ok);
        return;
    }
    setEnabled(false);
    // A scan file left by an earlier, interrupted run must not pass for this scan.
    const QString scanFile = frmtwainWindow().scanPath();
    QFile::remove(scanFile);
    m_services.scanner.scan(scanFile, [window = QPointer<Form1>(this)](const Scanner::Result& result) {
        if (window)
            window->scanEnded(result.reason);
    });
}

// Whether the scan succeeded is told by the file, as the routing window reads that file.
void Form1::scanEnded(const QString& reason)
{
    frmtwain& routing = frmtwainWindow();
    if (QFileInfo::exists(routing.scanPath())) {
        setEnabled(false);
        routing.show();
        routing.setEnabled(true);
        return;
    }
    // "Abbrechen" was the user's own wish, not a fault: the window simply closes.
    if (reason == cancelledScanReason()) {
        setEnabled(true);
        return;
    }
    QString text = kNoScanFile;
    if (!reason.isEmpty())
        text += QLatin1Char('\n') + reason;
    m_services.dialogs.message(Dialogs::Icon::Error, QStringLiteral("Fehler"), text, Dialogs::Buttons::Ok);
    setEnabled(true);
}
