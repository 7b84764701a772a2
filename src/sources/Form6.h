// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>

#include "core/pictures/Picture.h"

class Clipboard;
class Dialogs;
class DirectoryList;
class DriveList;
class FileList;
class MainWindowLink;
class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;

// The program's own open dialog "Datei öffnen...": the one gate through which every new picture
// reaches a slot. The user browses drives, folders and picture files, may look at a preview and
// opens a file; the open step prepares the picture in picEndbild, hides the dialog and calls
// the main window's datei_öffnen (or Einfügen for the clipboard marker in dateiname). The main
// window is reached only through the MainWindowLink; the dialog never touches the slots.
//
// Callers show (or only load) it non-modally, enable it, and disable the main window themselves;
// a successful open step leaves it hidden and disabled. It stays alive while the program runs:
// unload() (Abbrechen, Esc, the close box) runs the closing step and then puts the dialog back
// into the state it had when it was made.
class Form6 : public QDialog {
public:
    // The marker that stands in dateiname (and in a slot's source) for a pasted picture.
    static inline const QString kClipboardMarker = QStringLiteral("Aus der Zwischenablage kopiert");
    // The five kinds of old, then today's photo files; matched regardless of case.
    static inline const QString kPattern
        = QStringLiteral("*.gif;*.emf;*.wmf;*.bmp;*.jpg;*.jpeg;*.jpe;*.png;*.tif;*.tiff;*.webp;*.heic;*.heif");

    // `startFolder` is where the three lists start, now and after every unload. The dialog stays
    // above `owner` (the main window) and out of the task bar, but is no child of it: a child
    // window would be disabled together with the main window.
    Form6(MainWindowLink& mainWindow, Dialogs& dialogs, Clipboard& clipboard, QString startFolder,
          QWidget* owner = nullptr);
    ~Form6() override;

    // The chosen file's full path, the clipboard marker, or empty after the dialog was closed.
    QString dateiname;
    // The prepared picture, after a successful open step.
    Picture picEndbild;

    // The full path of the file list's selection: its folder, a "/" unless the folder ends with
    // one, and the chosen file's name (none: the folder with its "/").
    QString selectedPath() const;

    // Event handlers; pressing a button by program is calling its handler.
    void Drive1_Change();
    void Dir1_Change();
    void File1_Click();
    void File1_DblClick();
    void chkVorschau_Click();
    void cmdÖffnen_Click();
    void cmdAbbruch_Click();
    // The closing step: dateiname emptied, the dialog hidden, the main window enabled and
    // shown, then datei_öffnen, which has nothing to load.
    void Form_QueryUnload();
    // The closing step, then the dialog as new: start folder, no file, no preview.
    void unload();

    void ShowPreview();
    void ClearPreviewIfNoFile();

    FileList* File1() const { return m_file1; }
    DriveList* Drive1() const { return m_drive1; }
    DirectoryList* Dir1() const { return m_dir1; }
    QCheckBox* chkVorschau() const { return m_chkVorschau; }
    QFrame* picVorschau() const { return m_picVorschau; }
    QLabel* imgVorschau() const { return m_imgVorschau; }
    QPushButton* cmdÖffnen() const { return m_cmdÖffnen; }
    QPushButton* cmdAbbruch() const { return m_cmdAbbruch; }

    // The picture shown in imgVorschau (empty when none).
    const Picture& previewPicture() const { return m_preview; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void buildControls();
    void connectControls();
    void startAt(const QString& folder);
    void setPreview(const Picture& picture);
    void placePreview();
    void clearPreview();
    // Says that the chosen file does not exist, with the dialog open in that file's folder
    // when there is one.
    void showMissingFile();
    // Says in the preview box that the chosen file has no preview.
    void showNoPreview();
    // Prepares picEndbild from the file or the clipboard; the reason in German when it cannot.
    QString prepareChosenPicture();

    MainWindowLink& m_main;
    QPointer<QWidget> m_owner;
    Dialogs& m_dialogs;
    Clipboard& m_clipboard;
    QString m_startFolder;
    bool m_placed = false;
    Picture m_preview;

    FileList* m_file1 = nullptr;
    DriveList* m_drive1 = nullptr;
    DirectoryList* m_dir1 = nullptr;
    QCheckBox* m_chkVorschau = nullptr;
    QFrame* m_picVorschau = nullptr;
    QLabel* m_imgVorschau = nullptr;
    QPushButton* m_cmdÖffnen = nullptr;
    QPushButton* m_cmdAbbruch = nullptr;
};
