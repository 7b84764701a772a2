#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QProgressBar;

// The progress window "Fortschritt". Its callers drive it: they set ProgressBar1's maximum,
// show the window, update ProgressBar1 and lblProzent while they work and hide it at the end.
// Each time it is shown it resets the bar and picks its title line by the main window's
// Status, which it reads through the function given at construction (so it never holds the
// main window itself). The user cannot close it; only its callers hide it.
class Form4 : public QWidget {
public:
    explicit Form4(std::function<int()> status, QWidget* parent = nullptr);

    QLabel* Label1() const { return m_label1; }
    QLabel* lblProzent() const { return m_lblProzent; }
    QProgressBar* ProgressBar1() const { return m_progressBar1; }

    // Form4 Activate: the bar back to 0 and the title line chosen by Status.
    void Form_Activate();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    std::function<int()> m_status;
    QLabel* m_label1;
    QLabel* m_lblProzent;
    QProgressBar* m_progressBar1;
    bool m_placed = false;
};
