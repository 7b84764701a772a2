// SPDX-License-Identifier: GPL-2.0-or-later
#include "sources/Form6.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include <cmath>

#include "core/dialogs/Dialogs.h"
#include "core/layout/FitPictureToBox.h"
#include "core/units/TwipsRect.h"
#include "platform/base/FileSystemNames.h"
#include "platform/base/GermanQuotes.h"
#include "platform/base/PathInFolder.h"
#include "platform/pictures/Clipboard.h"
#include "platform/pictures/PictureFile.h"
#include "platform/widgets/SmallWindow.h"
#include "sources/DirectoryList.h"
#include "sources/DriveList.h"
#include "sources/FileList.h"
#include "sources/MainWindowLink.h"
#include "sources/PicturePreparation.h"

using SmallWindow::placed;

namespace {

const QString kRoot = QStringLiteral("/");

// The folder a path names its file in; "/" for a file in the root.
QString folderOf(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    // Both "/a.jpg" (slash at 0) and a name with no slash (−1) give "/". "/home/x/a.jpg" gives
    // "/home/x".
    return slash <= 0 ? kRoot : path.left(slash);
}

// The preview is decoded at about the size it is shown at, never above the picture's own.
QSize previewDecodeSize(QSize natural, QSizeF box)
{
    const QRectF fitted = FitPictureToBox(QSizeF(natural), box);
    // The fitted size is rounded up to whole pixels so the decoded picture is never smaller than
    // its shown area.
    const QSize size(int(std::ceil(fitted.width())), int(std::ceil(fitted.height())));
    // The natural size is decoded when the fitted size is empty or not smaller on either side, so
    // a small picture is never enlarged at decoding.
    if (size.isEmpty() || size.width() >= natural.width() || size.height() >= natural.height())
        return natural;
    return size;
}

} // namespace

// Without a parent the flags leave only a title bar and a close box.
Form6::Form6(MainWindowLink& mainWindow, Dialogs& dialogs, Clipboard& clipboard, QString startFolder, QWidget* owner)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_main(mainWindow)
    , m_owner(owner)
    , m_dialogs(dialogs)
    , m_clipboard(clipboard)
    , m_startFolder(std::move(startFolder))
{
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(QStringLiteral("Datei öffnen..."));
    // The fixed size is given in twips and turned into pixels.
    setFixedSize(TwipsRect{0, 0, 9300, 6900}.toPixels().size());
    buildControls();
    // Signals are connected before startAt. startAt silences the drive and folder lists itself, so
    // nothing reacts while the lists are set up.
    connectControls();
    startAt(m_startFolder);
}

Form6::~Form6() = default;

void Form6::buildControls()
{
    m_file1 = placed(new FileList(this), "File1", {240, 240, 4215, 3015});
    // The pattern is set before any folder, so the very first read of a folder is already
    // filtered.
    m_file1->setPattern(kPattern);
    m_drive1 = placed(new DriveList(this), "Drive1", {4800, 240, 4215, 315});
    m_dir1 = placed(new DirectoryList(this), "Dir1", {4800, 720, 4215, 5265});

    m_chkVorschau
        = placed(new QCheckBox(QStringLiteral("Vorschau anzeigen"), this), "chkVorschau", {360, 3480, 2535, 315});

    m_picVorschau = placed(new QFrame(this), "picVorschau", {240, 3960, 4215, 2055});
    m_picVorschau->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_picVorschau->setLineWidth(2);
    // The label is a child of the frame and starts at the frame's inside. placePreview later sets
    // its geometry.
    m_imgVorschau = placed(new QLabel(m_picVorschau), "imgVorschau", {0, 0, 1455, 1455});
    m_imgVorschau->move(m_picVorschau->contentsRect().topLeft());
    // Scaled contents stretch the pixmap to whatever geometry placePreview gives the label. Word
    // wrap is there for the no-preview text.
    m_imgVorschau->setScaledContents(true);
    m_imgVorschau->setAlignment(Qt::AlignCenter);
    m_imgVorschau->setWordWrap(true);

    m_cmdÖffnen = placed(new QPushButton(QStringLiteral("Öffnen"), this), "cmdÖffnen", {1320, 6240, 2055, 495});
    m_cmdÖffnen->setEnabled(false);
    // Enter opens the chosen file. Abbrechen is not auto-default, so focusing it does not take
    // Enter away from Öffnen.
    m_cmdÖffnen->setDefault(true);
    m_cmdAbbruch = placed(new QPushButton(QStringLiteral("Abbrechen"), this), "cmdAbbruch", {5880, 6240, 2055, 495});
    m_cmdAbbruch->setAutoDefault(false);
}

void Form6::connectControls()
{
    connect(m_drive1, &QComboBox::currentIndexChanged, this, [this] { Drive1_Change(); });
    connect(m_dir1, &DirectoryList::pathChanged, this, [this] { Dir1_Change(); });
    connect(m_file1, &FileList::fileClicked, this, [this] { File1_Click(); });
    // fileClicked is emitted only when a file is chosen. This second connection is what clears the
    // preview and disables Öffnen when the choice becomes empty.
    connect(m_file1, &QListWidget::itemSelectionChanged, this, [this] { ClearPreviewIfNoFile(); });
    connect(m_file1, &QListWidget::itemDoubleClicked, this, [this] { File1_DblClick(); });
    connect(m_chkVorschau, &QCheckBox::stateChanged, this, [this] { chkVorschau_Click(); });
    connect(m_cmdÖffnen, &QPushButton::clicked, this, [this] { cmdÖffnen_Click(); });
    connect(m_cmdAbbruch, &QPushButton::clicked, this, [this] { cmdAbbruch_Click(); });
}

QString Form6::selectedPath() const
{
    return pathInFolder(m_file1->path(), m_file1->fileName());
}

void Form6::startAt(const QString& folder)
{
    const QSignalBlocker quietDrives(m_drive1);
    const QSignalBlocker quietFolders(m_dir1);
    // A start folder that cannot be opened falls back to the root.
    if (!m_dir1->setPath(folder))
        m_dir1->setPath(kRoot);
    m_drive1->setDrive(m_dir1->path());
    // With the folder list silenced, Dir1_Change does not run, so the file list is pointed at the
    // folder here by hand.
    m_file1->setPath(m_dir1->path());
    // The file list keeps no choice after a change of folder, so this clears the preview and
    // disables Öffnen.
    ClearPreviewIfNoFile();
}

void Form6::Drive1_Change()
{
    // The folder list is sent to the chosen volume's root folder.
    if (m_dir1->setPath(m_drive1->drive())) {
        ClearPreviewIfNoFile();
        return;
    }
    // A volume that cannot be opened (gone, or not readable by us): back to the root, silently.
    {
        const QSignalBlocker quiet(m_drive1);
        // The drive list is silenced so that choosing "/" does not run Drive1_Change again. The
        // folder list below is not silenced.
        m_drive1->setDrive(kRoot);
    }
    m_dir1->setPath(kRoot);
    ClearPreviewIfNoFile();
}

void Form6::Dir1_Change()
{
    m_file1->setPath(m_dir1->path());
    // A folder may lie on another volume than the one chosen before; the drive list follows.
    {
        const QSignalBlocker quiet(m_drive1);
        // Without the blocker, Drive1_Change would run and send the folder list back to the
        // volume's root. For example, choosing "/media/usb/fotos" would jump back to "/media/usb".
        m_drive1->setDrive(m_dir1->path());
    }
    ClearPreviewIfNoFile();
}

void Form6::File1_Click()
{
    // ShowPreview reads selectedPath itself, so it does not depend on dateiname being set first.
    ShowPreview();
    dateiname = selectedPath();
}

void Form6::File1_DblClick()
{
    // No choice of its own is made here. The path comes from dateiname, which the earlier
    // fileClicked of the same file has set.
    cmdÖffnen_Click();
}

void Form6::chkVorschau_Click()
{
    if (m_chkVorschau->isChecked()) {
        ShowPreview();
        return;
    }
    // Unchecking clears the picture. Öffnen is disabled only when no file is chosen, so with a
    // file chosen it stays enabled.
    clearPreview();
    ClearPreviewIfNoFile();
}

void Form6::ClearPreviewIfNoFile()
{
    if (!m_file1->fileName().isEmpty())
        return;
    clearPreview();
    m_cmdÖffnen->setEnabled(false);
}

void Form6::ShowPreview()
{
    if (m_chkVorschau->isChecked()) {
        // The label stays hidden while decoding, so the previous file's picture is not seen
        // meanwhile.
        m_imgVorschau->hide();
        setCursor(Qt::WaitCursor);
        // The box is measured in device pixels, so on a high-density screen the decoded size
        // matches the pixels actually shown.
        const QSizeF box = QSizeF(m_picVorschau->contentsRect().size()) * devicePixelRatioF();
        const PictureLoadResult loaded
            = loadPicture(selectedPath(), [box](QSize natural) { return previewDecodeSize(natural, box); });
        if (loaded.picture) {
            setPreview(*loaded.picture);
            placePreview();
        } else {
            // The previous picture would pass for this file's.
            showNoPreview();
        }
    }
    m_imgVorschau->show();
    unsetCursor();
    // Öffnen is enabled even when the preview is off. The call below takes that back when no file
    // is chosen, for example when the box is checked with an empty choice.
    m_cmdÖffnen->setEnabled(true);
    ClearPreviewIfNoFile();
}

void Form6::setPreview(const Picture& picture)
{
    m_preview = picture;
    QPixmap pixmap = QPixmap::fromImage(picture.image);
    // With the device pixel ratio set, the device-pixel image is shown at its logical size.
    pixmap.setDevicePixelRatio(devicePixelRatioF());
    m_imgVorschau->setPixmap(pixmap);
}

void Form6::placePreview()
{
    // With no picture there is nothing to place, and the label keeps its geometry.
    if (m_preview.isEmpty())
        return;
    // Fitted into the frame's inside, so that its border covers no part of the picture.
    const QRect inside = m_picVorschau->contentsRect();
    const TwipsRect box = TwipsRect::fromPixels(inside);
    const QRectF fitted = FitPictureToBox(m_preview.himetric, QSizeF(box.width, box.height));
    // fitted lies within the box, so the box's own top-left corner is added to it to place the
    // label inside the frame.
    const TwipsRect shown{box.left + fitted.left(), box.top + fitted.top(), fitted.width(), fitted.height()};
    m_imgVorschau->setGeometry(shown.toPixels());
}

void Form6::showNoPreview()
{
    clearPreview();
    // The label is spread over the frame's whole inside so the text gets its full width.
    m_imgVorschau->setGeometry(m_picVorschau->contentsRect());
    m_imgVorschau->setText(QStringLiteral("Keine Vorschau möglich"));
}

void Form6::clearPreview()
{
    m_preview = Picture::empty();
    m_imgVorschau->clear();
}

QString Form6::prepareChosenPicture()
{
    // The clipboard marker never touches the file system. The clipboard's picture is prepared from
    // its natural size.
    if (dateiname == kClipboardMarker) {
        const Picture pasted = PicturePreparation::prepare(m_clipboard.picture());
        if (pasted.isEmpty())
            return QStringLiteral("Die Zwischenablage enthält kein Bild.");
        picEndbild = pasted;
        return {};
    }
    // Large photos are decoded reduced; the whole picture is then drawn at the prepared size.
    QSize prepared;
    const PictureLoadResult loaded = loadPicture(dateiname, [&prepared](QSize natural) {
        // The prepared size is recorded when the decoder asks for a decode size. For a 4000 × 3000
        // photo the decoder is asked for 1200 × 900.
        prepared = PicturePreparation::preparedSize(natural);
        return prepared;
    });
    if (!loaded.picture)
        return loaded.error;
    // A QSize built by default is invalid, so this catches the case where the size was not
    // recorded during loading and works it out from the decoded image.
    if (!prepared.isValid())
        prepared = PicturePreparation::preparedSize(loaded.picture->image.size());
    const QImage image = PicturePreparation::drawnAtSize(loaded.picture->image, prepared);
    if (image.isNull())
        return QStringLiteral("Für das verkleinerte Bild ist nicht genug Speicher frei.");
    picEndbild = Picture::fromImage(image);
    // The origin is carried over, because fromImage builds the picture from the pixels alone.
    picEndbild.origin = loaded.picture->origin;
    return {};
}

void Form6::cmdÖffnen_Click()
{
    // Only existence is checked here; the clipboard marker skips the check.
    if (dateiname != kClipboardMarker && !FileSystemNames::isFile(dateiname)
        && !FileSystemNames::isOpenableFolder(dateiname)) {
        showMissingFile();
        return;
    }
    setCursor(Qt::WaitCursor);
    // The dialog stays disabled while the picture is prepared, so no second open can start.
    setEnabled(false);
    const QString failure = prepareChosenPicture();
    if (!failure.isEmpty()) {
        unsetCursor();
        // show() brings the dialog back even when it was only loaded, so the user can choose
        // another file after the error.
        show();
        setEnabled(true);
        // The program's one sentence for every failure, then the reason in this case.
        m_dialogs.message(Dialogs::Icon::Error, QStringLiteral("Fehler"),
                          QStringLiteral("Falsches Dateiformat. Die Datei ist möglicherweise beschädigt.\n") + failure,
                          Dialogs::Buttons::Ok);
        return;
    }
    unsetCursor();
    hide();
    // The dialog is left hidden and disabled. The main window takes the picture by the path it was
    // chosen by.
    m_main.setMainWindowEnabled(true);
    m_main.showMainWindow();
    if (dateiname != kClipboardMarker)
        m_main.datei_öffnen();
    else
        m_main.Einfügen();
}

void Form6::showMissingFile()
{
    // A name from outside (the command line, an old link) may point into a folder the user
    // keeps pictures in: the dialog opens there, else where it stands.
    const QString folder = folderOf(dateiname);
    // The dialog moves only when the file's folder differs from the current one and can be opened.
    // startAt also drops the file list's choice.
    if (folder != m_dir1->path() && FileSystemNames::isOpenableFolder(folder))
        startAt(folder);
    show();
    setEnabled(true);
    m_dialogs.message(
        Dialogs::Icon::Error, QStringLiteral("Fehler"),
        QStringLiteral("Die Datei %1 gibt es nicht.").arg(inGermanQuotes(FileSystemNames::displayed(dateiname))),
        Dialogs::Buttons::Ok);
}

void Form6::cmdAbbruch_Click()
{
    unload();
}

void Form6::Form_QueryUnload()
{
    // Emptied first, so the datei_öffnen below finds nothing to take.
    dateiname.clear();
    hide();
    m_main.setMainWindowEnabled(true);
    m_main.showMainWindow();
    m_main.datei_öffnen();
}

void Form6::unload()
{
    // The closing step runs before the reset, so the main window is enabled even if the reset
    // changes nothing.
    Form_QueryUnload();
    // What a freshly made dialog would show: nothing chosen, no preview, the start folder.
    picEndbild = Picture::empty();
    {
        // Silenced so that chkVorschau_Click does not run while the box is reset.
        const QSignalBlocker quiet(m_chkVorschau);
        m_chkVorschau->setChecked(false);
    }
    clearPreview();
    {
        // Volumes may have come or gone since the dialog was made.
        const QSignalBlocker quiet(m_drive1);
        // Silenced so that a changed drive choice does not run Drive1_Change; startAt then sets
        // drive, folder and files together.
        m_drive1->refresh();
    }
    startAt(m_startFolder);
    setEnabled(true);
    // Cleared so that the next show centres the dialog again, as a freshly made one would be.
    m_placed = false;
}

void Form6::showEvent(QShowEvent* event)
{
    // The dialog is kept above its owner on every show. Centring happens only on the first show
    // after it is made or unloaded.
    SmallWindow::stayAbove(*this, m_owner);
    if (!m_placed) {
        SmallWindow::centreOnScreen(*this);
        m_placed = true;
    }
    QDialog::showEvent(event);
}

void Form6::closeEvent(QCloseEvent* event)
{
    unload();
    // unload has already hidden and reset the dialog; accepting lets the close go ahead.
    event->accept();
}

void Form6::reject()
{
    // Esc takes the same way as Abbrechen. QDialog::reject is not called, so no rejected result is
    // set.
    cmdAbbruch_Click();
}
