// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>

#include <array>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMainWindow;
class QAbstractButton;
class QPushButton;
class QRadioButton;
class QWidget;
class CheckBox;
class PictureBox;

// The controls and menu items of the main window, made from one table of names, captions,
// tool tips and design places. Every control's objectName is its name in the program.
struct Form1Controls {
    QGroupBox* Frame2 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QAbstractButton* Command1 = nullptr;
    QAbstractButton* Command2 = nullptr;
    QAbstractButton* Command9 = nullptr;
    QAbstractButton* Command4 = nullptr;
    QGroupBox* Frame3 = nullptr;
    CheckBox* Check1 = nullptr;
    CheckBox* Check2 = nullptr;
    CheckBox* Check3 = nullptr;
    QWidget* Picture9 = nullptr;
    PictureBox* Picture2 = nullptr;
    QGroupBox* Frame4 = nullptr;
    std::array<QRadioButton*, 9> options{}; // Option1 … Option9
    CheckBox* Check4 = nullptr;             // "Rahmen füllen": fill the frame, cut off the rest
    QPushButton* Command3 = nullptr;
    QAbstractButton* Command5 = nullptr;
    QAbstractButton* Command6 = nullptr;
    QAbstractButton* Command7 = nullptr;
    QAbstractButton* Command8 = nullptr;
    QGroupBox* Frame1 = nullptr;

    QAction* öffnen = nullptr;
    QAction* speichern_unter = nullptr;
    QAction* Einfügen_zwischenablage = nullptr;
    QAction* programm_Beenden = nullptr;
    QAction* Bild_holen = nullptr;
    QAction* ganzseitendruck = nullptr;
    QAction* passbilddruck = nullptr;
    QAction* Bilder_automatisch_drehen = nullptr; // checkable
    QAction* Index = nullptr;
    QAction* über = nullptr;

    // Builds every control inside `central` and the menus of `window`.
    static Form1Controls create(QMainWindow& window, QWidget& central);
};
