// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QWidget>

class ComposedPage;
class QFrame;
class QPushButton;
class QTextEdit;

// The message window: shows one of the program's longer notices, chosen by the page's message
// code (the main window's `fehler`). Whoever shows it sets the code and disables the main
// window first; "OK" clears the code, takes the page back one slot after "page full" and
// enables the main window again. Both outlive the window.
class Form2 : public QWidget {
public:
    Form2(ComposedPage& page, QWidget& mainWindow);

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
    ComposedPage& m_page;
    QWidget& m_main;
    QFrame* m_frame1 = nullptr;
    QTextEdit* m_text1 = nullptr;
    QPushButton* m_command1 = nullptr;
};
