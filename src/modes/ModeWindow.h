// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QWidget>

#include "core/modes/ModeWindowLayout.h"
#include "modes/CurrentPicture.h"

class CheckBox;
class Dialogs;
class ModeWindowLink;
class PrinterSurface;
class QAbstractButton;
class QFrame;
class QGroupBox;
class QLabel;
class ProgramPrinter;
class QPushButton;

// What the whole-page and the passport window share: a resizable window beside the main
// window (which it disables while it is open), the frame "Funktionen", the note Label1 and the
// buttons "Einrichten", "Druck starten" and "Abbrechen", the print question, the printer
// set-up, showing a failed print, and the closing step that gives the main window back.
//
// The window is not a Qt child of the main window (a disabled parent would disable it too);
// the main window is its transient parent. Escape closes it as its close button does. Everything it works with comes in through
// Services and outlives it.
class ModeWindow : public QWidget {
public:
    struct Services {
        const CurrentPicture& currentPicture;
        ModeWindowLink& mainWindow;
        Dialogs& dialogs;
        PrinterSurface& printerSurface;
        ProgramPrinter* printer = nullptr; // set up by "Einrichten"; none in some tests
        QWidget* owner = nullptr;          // the main window, for placing this one above it
    };

    QGroupBox* Frame3() const { return m_frame3; }
    QLabel* Label1() const { return m_label1; }
    QAbstractButton* cmdEinrichten() const { return m_cmdEinrichten; }
    QPushButton* cmdStart() const { return m_cmdStart; }
    QPushButton* cmdAbbruch() const { return m_cmdAbbruch; }

    // Event handlers; calling one is what a click (or the window system) does.
    void cmdEinrichten_Click();
    void cmdAbbruch_Click();
    virtual void cmdStart_Click() = 0;
    virtual void Form_Activate() = 0;
    virtual void Form_Resize() = 0;
    // Closing: the picture let go, the window hidden, the main window enabled and shown.
    virtual void Form_QueryUnload();

protected:
    ModeWindow(Services services, const QString& name, const QString& caption, const QString& note);

    const Services& services() const { return m_services; }

    // Makes a check box in Frame3 at its design place.
    CheckBox* addCheckBox(const char* name, const QString& caption, const QString& toolTip, const TwipsRect& place);
    // The window's size in twips as the layout sees it (decorations excluded); a window
    // below the smallest size is made that size first.
    ModeWindowLayout::WindowSize enforceWindowSize();
    void applyControlRow(const ModeWindowLayout::ControlRow& row);

    // "Druck jetzt starten?"; true for Yes.
    bool askPrintStart();
    // A failed print in a "Fehler" box; nothing for an empty message.
    void showPrintFailure(const QString& error);

    // A grey picture box for a preview area, with a sunken border or without.
    static QFrame* makePreviewArea(QWidget* parent, const char* name, bool bordered);
    // A white picture box: a page or a photo frame.
    static QFrame* makePaperBox(QWidget* parent, const char* name, bool bordered);
    // Places `child` at `place` inside its parent box's drawing area (inside the border).
    static void placeInBox(QWidget& child, const TwipsRect& place);

    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    Services m_services;
    QGroupBox* m_frame3 = nullptr;
    QLabel* m_label1 = nullptr;
    QAbstractButton* m_cmdEinrichten = nullptr;
    QPushButton* m_cmdStart = nullptr;
    QPushButton* m_cmdAbbruch = nullptr;
    bool m_activated = false;
    bool m_placed = false;
};
