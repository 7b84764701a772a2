// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/Form1.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScopeGuard>
#include <QScopedValueRollback>

#include "app/Form2.h"
#include "app/Form4.h"
#include "app/ProgressText.h"
#include "core/units/WindowCodes.h"
#include "platform/pictures/Clipboard.h"
#include "platform/widgets/CheckBox.h"
#include "platform/widgets/PictureBox.h"
#include "sources/Form6.h"
#include "sources/PictureTurn.h"

// The dialog is made on first use and kept afterwards. Its dateiname and picEndbild therefore
// persist between calls, and datei_öffnen and Einfügen read them.
Form6& Form1::form6()
{
    if (!m_form6)
        m_form6
            = std::make_unique<Form6>(*this, m_services.dialogs, m_services.clipboard, m_services.startFolder, this);
    return *m_form6;
}

void Form1::setMainWindowEnabled(bool enabled)
{
    setEnabled(enabled);
}

void Form1::showMainWindow()
{
    show();
    activateWindow();
}

// Shows the file dialog and seeds dateiname from its current selection. The main window stays
// disabled while the dialog is in charge.
void Form1::Command1_Click()
{
    Form6& dialog = form6();
    dialog.show();
    dialog.setEnabled(true);
    dialog.dateiname = dialog.selectedPath();
    setEnabled(false);
}

void Form1::Command2_Click()
{
    if (!m_services.clipboard.hasPicture())
        return;
    // The question is asked only for a filled slot. An empty slot takes the clipboard picture
    // without asking.
    if (currentSlot().isFilled()
        && !askYesNo(QStringLiteral("Bild entfernen"),
                     QStringLiteral("Soll das aktuelle Bild wirklich verworfen und mit dem in der Zwischenablage\n"
                                    "befindlichen Bild ersetzt werden?")))
        return;
    Form6& dialog = form6();
    dialog.setEnabled(true);
    setEnabled(false);
    // The marker tells the dialog to read the clipboard rather than a file.
    dialog.dateiname = Form6::kClipboardMarker;
    // Reading and reducing a large picture from the clipboard takes a moment.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // The guard restores the cursor on every way out of this function.
    const auto arrow = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
    dialog.cmdÖffnen_Click();
}

void Form1::takeIntoCurrentSlot(const QString& source, const Picture& picture)
{
    // The turned copy is made first, so the page receives both copies together. The slot's
    // controls and the panel layout are then refreshed from the new state.
    const Picture turned = turnWithProgress(picture);
    m_page.takePicture(aktuellesbild, source, picture, turned);
    SyncCurrentSlot();
    LayoutDataPanel();
}

void Form1::datei_öffnen()
{
    // Before the dialog exists there is no name, and nothing happens.
    const QString name = m_form6 ? m_form6->dateiname : QString();
    if (name.isEmpty())
        return;
    if (currentSlot().isFilled()
        && !askYesNo(QStringLiteral("Bild entfernen"),
                     QStringLiteral("Soll das aktuelle Bild wirklich verworfen und durch ein anderes Bild ersetzt "
                                    "werden?")))
        return;
    takeIntoCurrentSlot(name, m_form6->picEndbild);
}

void Form1::Einfügen()
{
    // Without a clipboard picture, the main window is disabled and Form2 shows the message
    // instead.
    if (!m_services.clipboard.hasPicture()) {
        setEnabled(false);
        m_page.setMessage(MessageCode::NoClipboardPicture);
        form2().show();
        return;
    }
    takeIntoCurrentSlot(Form6::kClipboardMarker, form6().picEndbild);
    // A pasted picture starts unturned, unless it was turned by its shape; the check box's
    // handler only redraws.
    {
        // m_slotLoading is true only inside this block, and its earlier value comes back when the
        // block ends.
        const QScopedValueRollback loading(m_slotLoading, true);
        m_controls.Check3->setValue(m_page.turnsPicturesByShape() ? currentSlot().rotate : 0);
    }
    Form_Activate();
}

void Form1::showProgress(int title, int maximum)
{
    m_page.setProgress(title);
    Form4& progress = form4();
    progress.ProgressBar1()->setMaximum(maximum);
    progress.ProgressBar1()->setValue(0);
    progress.show();
    // Lets the progress window paint before the turn starts its long work.
    QCoreApplication::processEvents();
}

void Form1::stepProgress(int done)
{
    Form4& progress = form4();
    progress.ProgressBar1()->setValue(done);
    progress.lblProzent()->setText(percentDoneText(done, progress.ProgressBar1()->maximum()));
    QCoreApplication::processEvents();
}

Picture Form1::turnWithProgress(const Picture& picture)
{
    setEnabled(false);
    // The page is arranged once the picture is in both lists, not halfway through the turn.
    m_timer1.stop();

    // The maximum is one more than the picture's height in lines; a 600-line picture gives 601.
    // Each callback advances the counter by one.
    showProgress(ProgressTitle::LoadingPicture, picture.image.height() + 1);
    int done = 0;
    const QImage turned = turnCounterClockwise(picture.image, [&](int, int) { stepProgress(++done); });
    m_controls.Picture2->fillBox(Qt::white);

    form4().hide();
    setEnabled(true);
    activateWindow();
    // Turning swaps width and height, so the himetric size is transposed: 9000×12000 becomes
    // 12000×9000.
    return Picture{turned, picture.himetric.transposed()};
}
