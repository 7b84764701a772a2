// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QWidget>

class Form1;
class QFrame;
class QPushButton;
class QTextEdit;

// The message window: shows one of the program's longer notices, chosen by the main
// window's `fehler`. Whoever shows it sets `fehler` and disables the main window first.
class Form2 : public QWidget {
public:
    explicit Form2(Form1& mainWindow);

    void Form_Activate();
    void Command1_Click();

    QTextEdit* Text1() const { return m_text1; }
    QPushButton* Command1() const { return m_command1; }

protected:
    void showEvent(QShowEvent* event) override;
    // The window has no close box, but a window manager may close it anyway: that counts as
    // "OK", so the main window is never left disabled.
    void closeEvent(QCloseEvent* event) override;

private:
    Form1& m_main;
    QFrame* m_frame1 = nullptr;
    QTextEdit* m_text1 = nullptr;
    QPushButton* m_command1 = nullptr;
};
