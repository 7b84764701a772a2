// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QWidget>

class ComposedPage;
class QLabel;
class QProgressBar;

// The progress window "Fortschritt". Its callers drive it: they set ProgressBar1's maximum,
// show the window, update ProgressBar1 and lblProzent while they work and hide it at the end.
// Each time it is shown it resets the bar and picks its title line by the page's progress code
// (the main window's `Status`). The user cannot close it; only its callers hide it. It stays
// above the main window; the page and the main window outlive it.
class Form4 : public QWidget {
public:
    Form4(const ComposedPage& page, QWidget& mainWindow);

    QLabel* Label1() const { return m_label1; }
    QLabel* lblProzent() const { return m_lblProzent; }
    QProgressBar* ProgressBar1() const { return m_progressBar1; }

    // Form4 Activate: the bar back to 0 and the title line chosen by Status.
    void Form_Activate();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    const ComposedPage& m_page;
    QWidget& m_main;
    QLabel* m_label1;
    QLabel* m_lblProzent;
    QProgressBar* m_progressBar1;
    bool m_placed = false;
};
