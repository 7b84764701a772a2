// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/scanning/SaneScanner.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>

#include <algorithm>

#include "platform/scanning/SaneStatusText.h"
#include "platform/scanning/ScanHelperLocation.h"
#include "platform/scanning/ScanHelperProcess.h"
#include "platform/scanning/ScanWindow.h"

using namespace ScanHelperProtocol;

namespace {

// The answer to a scan request made while another scan is still running.
const QString kAlreadyScanning = QStringLiteral("Es wird bereits ein Bild eingelesen.");
// Appended to each time-limit message; its leading space separates it from the sentence before.
const QString kEnded = QStringLiteral(" Der Scanner-Treiber wurde beendet.");

QString seconds(int ms)
{
    // Rounds to the nearest whole second, with at least one: 4000 ms gives 4, 1400 ms gives 1, and
    // 300 ms gives 0, which is raised to 1.
    const int whole = std::max(1, (ms + 500) / 1000);
    return whole == 1 ? QStringLiteral("1 Sekunde") : QStringLiteral("%1 Sekunden").arg(whole);
}

QString noDevicesWithin(int ms)
{
    return QStringLiteral("Die Suche nach Scannern hat nach %1 kein Ergebnis gebracht.").arg(seconds(ms)) + kEnded;
}

QString notReadyWithin(int ms)
{
    return QStringLiteral("Das Gerät hat sich nach %1 nicht bereitgemeldet.").arg(seconds(ms)) + kEnded;
}

QString noLinesWithin(int ms)
{
    return QStringLiteral("Das Gerät hat %1 lang keine Bilddaten geliefert.").arg(seconds(ms)) + kEnded;
}

QString noCancelWithin(int ms)
{
    return QStringLiteral("Das Gerät hat auf „Abbrechen“ nach %1 nicht reagiert.").arg(seconds(ms)) + kEnded;
}

// Used for any message that does not belong to the current stage.
const QString kNotUnderstood = QStringLiteral("Der Scanner-Treiber hat eine unerwartete Antwort gegeben.") + kEnded;

// Vendor and model; the device's name is added where two devices share them.
QStringList labelsOf(const QList<ScanDevice>& devices)
{
    QStringList labels;
    for (const ScanDevice& device : devices) {
        const auto sameModel = [&device](const ScanDevice& other) { return other.label == device.label; };
        // The count includes the device itself, so more than one means another device has the same
        // label: two devices labelled "A B" are shown as "A B (first name)" and "A B (second
        // name)".
        if (device.label.isEmpty())
            labels << device.name;
        else if (std::count_if(devices.begin(), devices.end(), sameModel) > 1)
            labels << QStringLiteral("%1 (%2)").arg(device.label, device.name);
        else
            labels << device.label;
    }
    return labels;
}

} // namespace

SaneScanner::SaneScanner(QWidget* owner, QList<DeviceSetting> settings, ScanHelperSetup setup)
    : m_settings(std::move(settings))
    , m_setup(std::move(setup))
    , m_owner(owner)
{
    // Single-shot, so each deadline fires at most once; expectAnswerWithin restarts it for the
    // next answer.
    m_deadline.setSingleShot(true);
}

SaneScanner::~SaneScanner()
{
    // The helper goes first, so that it writes nothing after its files are removed.
    m_helper.reset();
    // Files are removed only while a scan is under way, since m_path belongs to that scan.
    if (m_stage != Stage::Idle)
        removeScanFiles();
}

void SaneScanner::setOwner(QWidget* owner)
{
    m_owner = owner;
    if (m_window)
        m_window->setOwner(owner);
}

ScanWindow& SaneScanner::window()
{
    // The window and its connections are made only once, so each click reaches one handler.
    if (!m_window) {
        m_window = std::make_unique<ScanWindow>(m_owner);
        m_window->onCancel = [this] { cancel(); };
        connect(m_window->cmdEinlesen(), &QPushButton::clicked, this, [this] { startReading(); });
        connect(m_window->cboGerät(), &QComboBox::currentIndexChanged, this, [this](int index) {
            // Device changes count only while choosing, and choosing the device that is already
            // open does not reopen it.
            if (m_stage == Stage::Choosing && index >= 0 && index != m_device)
                prepareDevice(index);
        });
    }
    return *m_window;
}

void SaneScanner::scan(const QString& bmpPath, Done done)
{
    // The running scan is left alone. The refusal is delivered through the event loop, so the
    // caller never gets its answer from inside scan() itself.
    if (m_stage != Stage::Idle) {
        QMetaObject::invokeMethod(
            this,
            [done = std::move(done)] {
                done({false, kAlreadyScanning});
            },
            Qt::QueuedConnection);
        return;
    }
    // Per-scan state is reset, because the scanner is reused from one scan to the next.
    m_path = bmpPath;
    m_done = std::move(done);
    m_cancelRequested = false;
    m_readingStarted = false;
    m_devices.clear();
    m_device = -1;
    window().showSearching();
    window().show();
    window().raise();
    window().activateWindow();

    const QString program = m_setup.program.isEmpty() ? ScanHelperLocation::find(QCoreApplication::applicationDirPath())
                                                      : m_setup.program;
    m_helper = std::make_unique<ScanHelperProcess>(program);
    m_helper->onMessage = [this](const Message& message) { received(message); };
    m_helper->onFailed = [this](const QString& reason) { fail(reason); };
    // fail() ignores an idle scanner, so the stage is set before the helper starts, and any
    // failure from then on ends this scan.
    m_stage = Stage::Searching;
    m_helper->start();
    m_helper->send(ListDevices{});
    expectAnswerWithin(m_setup.listingMs, noDevicesWithin(m_setup.listingMs));
}

void SaneScanner::expectAnswerWithin(int ms, const QString& reason)
{
    // The previous timeout handler is removed so that only the latest reason can fire; start()
    // restarts a timer that is already running.
    m_deadline.disconnect(this);
    connect(&m_deadline, &QTimer::timeout, this, [this, reason] { fail(reason); });
    m_deadline.start(ms);
}

void SaneScanner::received(const Message& message)
{
    // Each message is accepted only in its own stage; any other message, including a known one
    // that arrives in the wrong stage, ends the scan through fail().
    if (const auto* found = std::get_if<DevicesFound>(&message); found && m_stage == Stage::Searching) {
        m_deadline.stop();
        devicesFound(found->devices, found->reason);
    } else if (const auto* opened = std::get_if<DeviceOpened>(&message); opened && m_stage == Stage::Preparing) {
        m_deadline.stop();
        devicePrepared(opened->resolution, opened->reason);
    } else if (const auto* progress = std::get_if<ScanProgress>(&message); progress && m_stage == Stage::Reading) {
        // After "Abbrechen" the time to stop runs on, however many lines still come.
        if (!m_cancelRequested)
            expectAnswerWithin(m_setup.lineMs, noLinesWithin(m_setup.lineMs));
        // rows and expectedRows come from the helper as they are.
        window().showProgress(progress->rows, progress->expectedRows);
    } else if (const auto* ended = std::get_if<ScanEnded>(&message); ended && m_stage == Stage::Reading) {
        m_deadline.stop();
        readingEnded(ended->reason);
    } else {
        fail(kNotUnderstood);
    }
}

void SaneScanner::devicesFound(const QList<ScanDevice>& devices, const QString& reason)
{
    // The helper's reason, such as a driver error, is passed on when it found no devices.
    if (devices.isEmpty()) {
        finish({false, reason});
        return;
    }
    m_devices = devices;
    // The first device is opened at once, so the window is ready without a choice being made.
    prepareDevice(0);
}

void SaneScanner::prepareDevice(int index)
{
    // Serves both the first device and a later change in the device list. Opening uses the listing
    // time limit.
    m_stage = Stage::Preparing;
    m_device = index;
    window().showPreparing();
    m_helper->send(OpenDevice{m_devices.at(index).name, m_settings});
    expectAnswerWithin(m_setup.listingMs, notReadyWithin(m_setup.listingMs));
}

void SaneScanner::devicePrepared(const std::optional<ResolutionChoice::Constraint>& resolution, const QString& reason)
{
    // A failure to open the device ends the scan normally, since the helper still answers.
    if (!reason.isEmpty()) {
        finish({false, reason});
        return;
    }
    // A device without a resolution option offers an empty list, and preselected then gives -1.
    const QList<int> offered = resolution ? ResolutionChoice::offered(*resolution) : QList<int>();
    m_stage = Stage::Choosing;
    window().showReady(labelsOf(m_devices), m_device, offered, ResolutionChoice::preselected(offered));
}

void SaneScanner::startReading()
{
    // Clicks outside the choosing stage, such as a second click, are ignored.
    if (m_stage != Stage::Choosing)
        return;
    m_stage = Stage::Reading;
    // From here on a file may exist, so fail() removes it.
    m_readingStarted = true;
    window().showReading();
    m_helper->send(StartScan{window().chosenResolution(), m_path});
    expectAnswerWithin(m_setup.lineMs, noLinesWithin(m_setup.lineMs));
}

void SaneScanner::readingEnded(const QString& reason)
{
    // A scan that ends after "Abbrechen" counts as cancelled whatever the helper reports; a
    // completed file is deleted.
    if (m_cancelRequested) {
        // The last lines may have come in just after "Abbrechen": cancelled all the same.
        if (reason.isEmpty())
            QFile::remove(m_path);
        finish({false, cancelledScanReason()});
        return;
    }
    // Success exactly when the helper gives no reason.
    finish({reason.isEmpty(), reason});
}

void SaneScanner::cancel()
{
    switch (m_stage) {
    case Stage::Idle:
    case Stage::Ending:
        return;
    case Stage::Searching:
    case Stage::Preparing:
    case Stage::Choosing:
        // No file is being written: the scan ends here, and the helper with it.
        finish({false, cancelledScanReason()});
        return;
    case Stage::Reading:
        // The scan ends when the helper answers, so that no file can appear afterwards.
        if (m_cancelRequested)
            return;
        m_cancelRequested = true;
        m_helper->send(CancelScan{});
        expectAnswerWithin(m_setup.cancelMs, noCancelWithin(m_setup.cancelMs));
        window().showCancelling();
        return;
    }
}

void SaneScanner::fail(const QString& reason)
{
    // Once the scan is ending or idle, further failures (a timeout and then a crash, say) change
    // nothing, so the scan ends only once.
    if (m_stage == Stage::Idle || m_stage == Stage::Ending || !m_helper)
        return;
    m_stage = Stage::Ending;
    m_deadline.stop();
    // Files are removed and the scan finished only after the helper has gone, so it can write
    // nothing more.
    m_helper->stop(m_setup.killMs, [this, reason] {
        if (m_readingStarted)
            removeScanFiles();
        finish({false, reason});
    });
}

void SaneScanner::removeScanFiles()
{
    // The picture and whatever a helper ended in the middle left beside it (its scratch file).
    QFile::remove(m_path);
    const QFileInfo picture(m_path);
    QDir folder = picture.dir();
    // Any file whose name is the picture's name followed by a dot and more, in the same folder,
    // counts as left over.
    const QStringList leftOver = folder.entryList({picture.fileName() + QStringLiteral(".*")}, QDir::Files);
    for (const QString& name : leftOver)
        folder.remove(name);
}

void SaneScanner::finish(const Result& result)
{
    // The stage becomes idle first, so a cancel or failure arriving from here on is ignored.
    m_stage = Stage::Idle;
    m_deadline.stop();
    window().hide();
    // A new scan has a helper of its own, which finds devices plugged in since.
    if (m_helper) {
        // The helper passes to the scanner as its Qt parent: it lives on while it retires and is
        // destroyed with the scanner at the latest.
        ScanHelperProcess* helper = m_helper.release();
        helper->setParent(this);
        helper->retire(m_setup.cancelMs, m_setup.killMs);
    }
    // The callback is taken out and cleared before it is called, so it may start a new scan that
    // sets m_done again.
    Done done = std::move(m_done);
    m_done = nullptr;
    if (done)
        done(result);
}
