// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/scanning/ScanWindow.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/widgets/SmallWindow.h"

namespace {

// Sets the object name and returns the same pointer, so each control is created and named in one
// expression and can later be found by that name.
template <typename Control> Control* named(Control* control, const char* name)
{
    control->setObjectName(QString::fromUtf8(name));
    return control;
}

} // namespace

// The parent is nullptr, and the hints leave only the title and the close button, so there are no
// minimise or maximise buttons.
ScanWindow::ScanWindow(QWidget* owner)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_owner(owner)
{
    setObjectName(QStringLiteral("frmScanner"));
    setWindowTitle(QStringLiteral("Bild einlesen"));

    m_cboGerät = named(new QComboBox(this), "cboGerät");
    m_lblGerät = named(new QLabel(this), "lblGerät");
    m_cboAuflösung = named(new QComboBox(this), "cboAuflösung");
    m_lblStatus = named(new QLabel(this), "lblStatus");
    m_prgFortschritt = named(new QProgressBar(this), "prgFortschritt");
    m_prgFortschritt->setTextVisible(false);
    m_cmdEinlesen = named(new QPushButton(QStringLiteral("Einlesen"), this), "cmdEinlesen");
    // Enter presses "Einlesen". Because "Abbrechen" is not auto-default, it does not take over the
    // default role when it gets focus.
    m_cmdEinlesen->setDefault(true);
    m_cmdAbbruch = named(new QPushButton(QStringLiteral("Abbrechen"), this), "cmdAbbruch");
    m_cmdAbbruch->setAutoDefault(false);

    auto* device = new QVBoxLayout;
    device->setContentsMargins(0, 0, 0, 0);
    device->addWidget(m_cboGerät);
    device->addWidget(m_lblGerät);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Gerät:"), device);
    form->addRow(QStringLiteral("Auflösung:"), m_cboAuflösung);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(m_cmdEinlesen, QDialogButtonBox::AcceptRole);
    buttons->addButton(m_cmdAbbruch, QDialogButtonBox::RejectRole);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_lblStatus);
    layout->addWidget(m_prgFortschritt);
    layout->addWidget(buttons);
    // The window always takes its layout's size hint and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Wide enough for a device's name and the longest status, so the window keeps its size.
    m_cboGerät->setMinimumWidth(300);
    m_cboAuflösung->setMinimumWidth(300);

    // The buttons are connected by the scanner; only cancelling is the window's own.
    connect(m_cmdAbbruch, &QPushButton::clicked, this, [this] { reject(); });
    // The window starts in the searching state, so showing it before any answer shows a busy bar.
    showSearching();
}

// The resolution box stays disabled while it is empty, even when choosing. "Abbrechen" is enabled
// again each time, undoing showCancelling().
void ScanWindow::setChoosing(bool choosing)
{
    m_cboGerät->setEnabled(choosing);
    m_cboAuflösung->setEnabled(choosing && m_cboAuflösung->count() > 0);
    m_cmdEinlesen->setEnabled(choosing);
    m_cmdAbbruch->setEnabled(true);
}

void ScanWindow::setBusy(const QString& status)
{
    setChoosing(false);
    m_lblStatus->setText(status);
    // A range of 0 to 0 turns the progress bar into a busy indicator.
    m_prgFortschritt->setRange(0, 0);
}

void ScanWindow::showSearching()
{
    // Both lists are emptied, so no devices or resolutions from an earlier scan remain.
    m_cboGerät->clear();
    m_cboGerät->hide();
    m_lblGerät->setText(QStringLiteral("–"));
    m_lblGerät->show();
    m_cboAuflösung->clear();
    setBusy(QStringLiteral("Scanner werden gesucht …"));
}

void ScanWindow::showPreparing()
{
    setBusy(QStringLiteral("Das Gerät wird vorbereitet …"));
}

void ScanWindow::showReady(const QStringList& devices, int device, const QList<int>& resolutions, int preselected)
{
    {
        // The blocker keeps clearing and refilling the box from emitting index changes to whatever
        // is connected to it.
        const QSignalBlocker quiet(m_cboGerät);
        m_cboGerät->clear();
        m_cboGerät->addItems(devices);
        m_cboGerät->setCurrentIndex(device);
    }
    // One device needs no choice; it is only named.
    m_cboGerät->setVisible(devices.size() > 1);
    m_lblGerät->setVisible(devices.size() <= 1);
    // value() gives an empty string for an index out of range, for example when there is no
    // device.
    m_lblGerät->setText(devices.value(device));

    m_cboAuflösung->clear();
    for (const int dpi : resolutions)
        m_cboAuflösung->addItem(QStringLiteral("%1 dpi").arg(dpi), dpi);
    // setCurrentIndex(-1) leaves the box with no selection, and chosenResolution() then gives 0.
    m_cboAuflösung->setCurrentIndex(preselected);

    m_lblStatus->setText(QStringLiteral("Bitte legen Sie die Vorlage ein und drücken Sie „Einlesen“."));
    m_prgFortschritt->setRange(0, 100);
    m_prgFortschritt->setValue(0);
    setChoosing(true);
    m_cmdEinlesen->setFocus();
}

void ScanWindow::showReading()
{
    setBusy(QStringLiteral("Das Bild wird eingelesen …"));
}

void ScanWindow::showProgress(int rows, int expectedRows)
{
    // An expected row count of zero or less, such as the default -1, means the count is unknown,
    // so a busy bar is shown.
    if (expectedRows <= 0) {
        m_prgFortschritt->setRange(0, 0);
        return;
    }
    m_prgFortschritt->setRange(0, expectedRows);
    // The value is clamped, so more rows than announced just keep the bar full.
    m_prgFortschritt->setValue(std::min(rows, expectedRows));
}

void ScanWindow::showCancelling()
{
    setBusy(QStringLiteral("Das Einlesen wird abgebrochen …"));
    // Disabled after setBusy() has enabled it. This also makes reject() ignore Esc and the close
    // button until the window is shown again.
    m_cmdAbbruch->setEnabled(false);
}

int ScanWindow::chosenResolution() const
{
    // With no item selected, the data is invalid and toInt() gives 0.
    return m_cboAuflösung->currentData().toInt();
}

void ScanWindow::showEvent(QShowEvent* event)
{
    SmallWindow::stayAbove(*this, m_owner);
    // Placed before the window reaches the screen, so that the window manager maps it there;
    // every time, as the main window may have moved since the last scan.
    adjustSize();
    SmallWindow::centreOver(*this, m_owner);
    QDialog::showEvent(event);
}

void ScanWindow::closeEvent(QCloseEvent* event)
{
    // The close event is ignored, so the window only goes away when it is hidden from outside.
    event->ignore();
    reject();
}

void ScanWindow::reject()
{
    // onCancel runs only if it is set and "Abbrechen" is enabled, so a scan already being
    // cancelled is not cancelled twice.
    if (onCancel && m_cmdAbbruch->isEnabled())
        onCancel();
}
