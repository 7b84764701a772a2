// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>

#include "core/pictures/Picture.h"

class Clipboard;
class Dialogs;
class MainWindowLink;
class QGroupBox;
class QLabel;
class QFrame;
class QPushButton;
class QRadioButton;

// "Eingelesenes Bild weiterleiten": the window that takes over a scanned picture. Each time it
// is shown it converts the scan ("scanfiletmp.bmp" in the program's folder) with the BMP
// normaliser into "scanfiletmp2.bmp" and shows it; the user then sends the picture through
// the clipboard into the current slot, saves it and takes it into the slot, only saves it,
// or discards it. Both ways into the slot go through the open dialog's open step.
//
// The main window shows it (non-modal, with the main window disabled) after a scan. Every way
// out deletes both temporary files. It has no close button; a close request from the window
// system counts as "Bild verwerfen". It stays alive while the program runs.
class frmtwain : public QDialog {
public:
    static inline const QString kScanFile = QStringLiteral("scanfiletmp.bmp");
    static inline const QString kConvertedFile = QStringLiteral("scanfiletmp2.bmp");

    frmtwain(MainWindowLink& mainWindow, Dialogs& dialogs, Clipboard& clipboard, QString scanFolder,
             QWidget* owner = nullptr);
    ~frmtwain() override;

    // The paths of the scan and of its converted copy in the scan folder (the program's folder, or
    // a private temporary folder of an installed program).
    QString scanPath() const;
    QString convertedPath() const;

    // Event handlers.
    void Form_Activate();
    void cmdOk_Click();

    QLabel* Label1() const { return m_label1; }
    QGroupBox* Frame1() const { return m_frame1; }
    QRadioButton* optZwischenablage() const { return m_optZwischenablage; }
    QRadioButton* optSpeichern1() const { return m_optSpeichern1; }
    QRadioButton* optSpeichern2() const { return m_optSpeichern2; }
    QRadioButton* optAbbruch() const { return m_optAbbruch; }
    QFrame* picVorschau() const { return m_picVorschau; }
    QLabel* imgVorschau() const { return m_imgVorschau; }
    QPushButton* cmdOk() const { return m_cmdOk; }

    // The picture shown in imgVorschau (empty when none).
    const Picture& previewPicture() const { return m_preview; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void buildControls();
    bool savePreview(const QString& path);
    void deleteTemporaryFiles();
    void setPreview(const Picture& picture);
    void clearPreview();
    void handToOpenDialog(const QString& dateiname);
    void commonEnding();

    MainWindowLink& m_main;
    Dialogs& m_dialogs;
    Clipboard& m_clipboard;
    QString m_scanFolder;
    QPointer<QWidget> m_owner;
    bool m_placed = false;
    bool m_activatedSinceShown = false;
    Picture m_preview;

    QLabel* m_label1 = nullptr;
    QGroupBox* m_frame1 = nullptr;
    QRadioButton* m_optZwischenablage = nullptr;
    QRadioButton* m_optSpeichern1 = nullptr;
    QRadioButton* m_optSpeichern2 = nullptr;
    QRadioButton* m_optAbbruch = nullptr;
    QFrame* m_picVorschau = nullptr;
    QLabel* m_imgVorschau = nullptr;
    QPushButton* m_cmdOk = nullptr;
};
