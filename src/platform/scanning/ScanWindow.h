// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QDialog>
#include <QList>
#include <QPointer>

#include <functional>

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;

// The small window of a scan: which device (a choice only when there are several), which
// resolution, a progress bar while lines arrive (a busy bar when the device cannot say how
// many will come), "Einlesen" and "Abbrechen". It only shows; SaneScanner drives it.
//
// It stays above its owner, the main window, without being its child, so it stays usable
// while the main window is disabled, and comes up in the middle of it each time it is shown.
// Closing it or pressing Esc counts as "Abbrechen".
class ScanWindow : public QDialog {
public:
    explicit ScanWindow(QWidget* owner = nullptr);

    // The window this one stays above; it may be deleted before this one.
    void setOwner(QWidget* owner) { m_owner = owner; }

    // Runs for "Abbrechen", Esc and the close button; the window stays until it is hidden.
    std::function<void()> onCancel;

    void showSearching();
    void showPreparing();
    // Devices by their labels, the chosen one, and the resolutions of the chosen device in dpi
    // (none: the device has no choice) with the one to preselect.
    void showReady(const QStringList& devices, int device, const QList<int>& resolutions, int preselected);
    void showReading();
    void showProgress(int rows, int expectedRows);
    void showCancelling();

    // The resolution chosen in dpi; 0 when the device offers no choice.
    int chosenResolution() const;

    QComboBox* cboGerät() const { return m_cboGerät; }
    QLabel* lblGerät() const { return m_lblGerät; }
    QComboBox* cboAuflösung() const { return m_cboAuflösung; }
    QLabel* lblStatus() const { return m_lblStatus; }
    QProgressBar* prgFortschritt() const { return m_prgFortschritt; }
    QPushButton* cmdEinlesen() const { return m_cmdEinlesen; }
    QPushButton* cmdAbbruch() const { return m_cmdAbbruch; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void setChoosing(bool choosing);
    void setBusy(const QString& status);

    QPointer<QWidget> m_owner;
    QComboBox* m_cboGerät = nullptr;
    QLabel* m_lblGerät = nullptr;
    QComboBox* m_cboAuflösung = nullptr;
    QLabel* m_lblStatus = nullptr;
    QProgressBar* m_prgFortschritt = nullptr;
    QPushButton* m_cmdEinlesen = nullptr;
    QPushButton* m_cmdAbbruch = nullptr;
};
