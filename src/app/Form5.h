// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// The about window "Über Kaleoform": the program's notice, its icon and "OK". The main window
// disables itself before showing it; "OK" hides the window and enables and shows the main
// window again. The main window outlives it.
class Form5 : public QWidget {
public:
    explicit Form5(QWidget& mainWindow);

    QPlainTextEdit* Text1() const { return m_text1; }
    QLabel* Image1() const { return m_image1; }
    QPushButton* Command1() const { return m_command1; }

    // Command1 Click ("OK").
    void Command1_Click();

    static QString notice();

protected:
    void showEvent(QShowEvent* event) override;
    // Closing the window by the window manager counts as "OK", so the main window never
    // stays disabled.
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget& m_main;
    QPlainTextEdit* m_text1;
    QLabel* m_image1;
    QPushButton* m_command1;
    bool m_placed = false;
};
