// SPDX-License-Identifier: GPL-2.0-or-later
#include "sources/frmtwain.h"

#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

#include "core/dialogs/Dialogs.h"
#include "core/layout/FitPictureToBox.h"
#include "core/layout/ScaledCopy.h"
#include "core/scanning/Module2.h"
#include "core/units/TwipsRect.h"
#include "platform/base/PathInFolder.h"
#include "platform/pictures/Clipboard.h"
#include "platform/pictures/PictureFile.h"
#include "platform/widgets/SmallWindow.h"
#include "sources/CurrentPictureSaving.h"
#include "sources/Form6.h"
#include "sources/MainWindowLink.h"

using SmallWindow::placed;

// The dialog gets no Qt parent, so keeping it above the owner is left to SmallWindow::stayAbove in
// showEvent. The hints give a title bar but no close button, and m_owner is a QPointer, so it
// turns null if the owner widget is destroyed.
frmtwain::frmtwain(MainWindowLink& mainWindow, Dialogs& dialogs, Clipboard& clipboard, QString scanFolder,
                   QWidget* owner)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_main(mainWindow)
    , m_dialogs(dialogs)
    , m_clipboard(clipboard)
    , m_scanFolder(std::move(scanFolder))
    , m_owner(owner)
{
    setObjectName(QStringLiteral("frmtwain"));
    setWindowTitle(QStringLiteral("Eingelesenes Bild weiterleiten"));
    // The size is given in twips (6345 x 4530) and converted to pixels. Fixing it keeps the twip
    // positions set in buildControls valid, since the user cannot resize the window.
    setFixedSize(TwipsRect{0, 0, 6345, 4530}.toPixels().size());
    buildControls();
    // The OK button is the only control that acts. cmdOk_Click decides what to do from whichever
    // radio button is checked.
    connect(m_cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
}

frmtwain::~frmtwain() = default;

// All positions are twips relative to each widget's parent: the four radio buttons sit inside
// Frame1 at 360-twip steps (240, 600, 960, 1320). None is checked at the start, so an OK without a
// choice reaches the reminder at the end of cmdOk_Click.
void frmtwain::buildControls()
{
    m_label1 = placed(new QLabel(QStringLiteral("Das folgende Bild wurde eingelesen. Bitte wählen Sie eine der "
                                                "folgenden Optionen:"),
                                 this),
                      "Label1", {120, 120, 6135, 255});
    m_frame1 = placed(new QGroupBox(this), "Frame1", {120, 480, 6135, 1695});
    m_optZwischenablage
        = placed(new QRadioButton(QStringLiteral("Bild nicht speichern, über die Zwischenablage dem Programm zuführen"),
                                  m_frame1),
                 "optZwischenablage", {240, 240, 5655, 255});
    m_optSpeichern1 = placed(new QRadioButton(QStringLiteral("Bild speichern und  dem Programm zuführen"), m_frame1),
                             "optSpeichern1", {240, 600, 5655, 255});
    m_optSpeichern2 = placed(new QRadioButton(QStringLiteral("Bild nur speichern"), m_frame1), "optSpeichern2",
                             {240, 960, 5655, 255});
    m_optAbbruch = placed(new QRadioButton(QStringLiteral("Bild verwerfen, Operation abbrechen"), m_frame1),
                          "optAbbruch", {240, 1320, 5655, 255});

    m_picVorschau = placed(new QFrame(this), "picVorschau", {120, 2400, 6135, 1695});
    m_picVorschau->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_picVorschau->setLineWidth(2);
    // The label starts as a 1455-twip square inside the sunken border; setPreview later gives it
    // the fitted geometry, and scaled contents stretch its pixmap to that size.
    m_imgVorschau = placed(new QLabel(m_picVorschau), "imgVorschau", {0, 0, 1455, 1455});
    m_imgVorschau->move(m_picVorschau->contentsRect().topLeft());
    m_imgVorschau->setScaledContents(true);

    m_cmdOk = placed(new QPushButton(QStringLiteral("OK"), this), "cmdOk", {2280, 4200, 1815, 255});
    m_cmdOk->setDefault(true);
}

QString frmtwain::scanPath() const
{
    return pathInFolder(m_scanFolder, kScanFile);
}

QString frmtwain::convertedPath() const
{
    return pathInFolder(m_scanFolder, kConvertedFile);
}

// Sets the flag first, so the queued call from showEvent does not convert a second time. A missing
// converted file means the conversion refused the scan, so only the scan is removed (there is no
// second file), and the window hides before the main window is enabled and shown again.
void frmtwain::Form_Activate()
{
    m_activatedSinceShown = true;
    Module2::ConvertScanBmp(scanPath(), convertedPath(), m_dialogs);
    if (!QFileInfo::exists(convertedPath())) {
        // The normaliser has said why.
        QFile::remove(scanPath());
        hide();
        m_main.setMainWindowEnabled(true);
        m_main.showMainWindow();
        return;
    }
    // Unlike the branch above, the converted file exists here, so both temporary files are
    // deleted.
    const PictureLoadResult loaded = loadPicture(convertedPath());
    if (!loaded.picture) {
        // A converted scan that cannot be read (too large, a damaged file) goes as a refused one.
        m_dialogs.message(Dialogs::Icon::Error, QStringLiteral("Fehler"), loaded.error, Dialogs::Buttons::Ok);
        deleteTemporaryFiles();
        hide();
        m_main.setMainWindowEnabled(true);
        m_main.showMainWindow();
        return;
    }
    // m_preview, set here, is the picture that the save and clipboard options in cmdOk_Click hand
    // on.
    setPreview(*loaded.picture);
}

// Only one radio button in the group can be checked, so at most one branch runs. A cancelled name
// dialog or a failed save returns with the window, its picture and the temporary files kept, so
// the user can choose again.
void frmtwain::cmdOk_Click()
{
    if (m_optAbbruch->isChecked()) {
        commonEnding();
        return;
    }
    if (m_optSpeichern2->isChecked()) {
        const std::optional<QString> name = CurrentPictureSaving::askBmpName(m_dialogs, {}, false);
        if (!name || !savePreview(*name))
            return;
        commonEnding();
        return;
    }
    if (m_optSpeichern1->isChecked()) {
        const std::optional<QString> name = CurrentPictureSaving::askBmpName(m_dialogs, {}, false);
        if (!name || !savePreview(*name))
            return;
        // Unlike commonEnding, this path does not re-enable or show the main window; it goes on
        // through the open dialog's open step with the saved file's name.
        deleteTemporaryFiles();
        clearPreview();
        hide();
        handToOpenDialog(*name);
        return;
    }
    if (m_optZwischenablage->isChecked()) {
        // The picture must go to the clipboard before clearPreview empties m_preview. The open
        // dialog then gets Form6::kClipboardMarker in place of a file name.
        m_clipboard.clear();
        m_clipboard.put(m_preview);
        clearPreview();
        deleteTemporaryFiles();
        hide();
        handToOpenDialog(Form6::kClipboardMarker);
        return;
    }
    m_dialogs.message(Dialogs::Icon::Information, QStringLiteral("Hinweis"),
                      QStringLiteral("Bitte wählen Sie zuerst eine Option aus"), Dialogs::Buttons::Ok);
}

// Returns true only when savePictureAsBmp reports success; otherwise its error text is shown.
bool frmtwain::savePreview(const QString& path)
{
    QString error;
    if (savePictureAsBmp(m_preview, path, &error))
        return true;
    // The window stays open with its picture, so that it can be saved elsewhere.
    m_dialogs.message(Dialogs::Icon::Error, QStringLiteral("Fehler"), error, Dialogs::Buttons::Ok);
    return false;
}

void frmtwain::deleteTemporaryFiles()
{
    QFile::remove(scanPath());
    QFile::remove(convertedPath());
}

// The preview frame's contents rect is taken in twips, and the picture's himetric size is fitted
// into it. The fitted offset is added to the box's origin, so the label lands centred or aligned
// as FitPictureToBox places it inside the frame.
void frmtwain::setPreview(const Picture& picture)
{
    m_preview = picture;
    const TwipsRect box = TwipsRect::fromPixels(m_picVorschau->contentsRect());
    const QRectF fitted = FitPictureToBox(picture.himetric, QSizeF(box.width, box.height));
    m_imgVorschau->setGeometry(
        TwipsRect{box.left + fitted.left(), box.top + fitted.top(), fitted.width(), fitted.height()}.toPixels());
    // A scan is far larger than the preview: averaged over the area, its fine lines do not vanish.
    const qreal ratio = devicePixelRatioF();
    // The pixmap is made at label size times the device pixel ratio and tagged with that ratio: on
    // a ratio-2 screen a 100x80 label gets a 200x160 pixmap drawn at full sharpness.
    QPixmap pixmap = QPixmap::fromImage(ScaledCopy::scaled(picture.image, m_imgVorschau->size() * ratio));
    pixmap.setDevicePixelRatio(ratio);
    m_imgVorschau->setPixmap(pixmap);
}

void frmtwain::clearPreview()
{
    m_preview = Picture::empty();
    m_imgVorschau->clear();
}

// The name is stored on the open dialog before its open step is called, and the dialog is enabled
// first.
void frmtwain::handToOpenDialog(const QString& dateiname)
{
    Form6& openDialog = m_main.form6();
    openDialog.setEnabled(true);
    openDialog.dateiname = dateiname;
    openDialog.cmdÖffnen_Click();
}

// This is shared by "Bild verwerfen", "Bild nur speichern" and a close request from the window
// system.
void frmtwain::commonEnding()
{
    deleteTemporaryFiles();
    clearPreview();
    hide();
    m_main.setMainWindowEnabled(true);
    m_main.showMainWindow();
}

// Centring happens only on the first show (m_placed); later shows keep the window where it was.
// Form_Activate is queued so that it runs after the show has been processed, and only if the
// window is still visible and has not converted since this show.
void frmtwain::showEvent(QShowEvent* event)
{
    SmallWindow::stayAbove(*this, m_owner);
    if (!m_placed) {
        SmallWindow::centreOnScreen(*this);
        m_placed = true;
    }
    QDialog::showEvent(event);
    // The scan is converted once each time the window comes up, when it is on the screen; later
    // activations (after a message box, say) leave the picture as it is.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (isVisible() && !m_activatedSinceShown)
                Form_Activate();
        },
        Qt::QueuedConnection);
}

// Clearing the flag on hide makes the next show convert the scan again.
void frmtwain::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    m_activatedSinceShown = false;
}

// The visibility check stops commonEnding from running again for a window already hidden through
// another way out; the event is accepted either way.
void frmtwain::closeEvent(QCloseEvent* event)
{
    // No close button; a close request from the window system discards the picture.
    if (isVisible())
        commonEnding();
    event->accept();
}

// Without this override QDialog::reject would hide the window on Esc and skip deleting the
// temporary files.
void frmtwain::reject()
{
    // Esc does nothing: the window is left only through one of its options.
}
