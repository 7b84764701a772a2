// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/scanning/SaneScanner.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QPushButton>
#include <QThread>

#include <algorithm>

#include "platform/scanning/SaneStatusText.h"
#include "platform/scanning/ScanWindow.h"

namespace {

const QString kAlreadyScanning = QStringLiteral("Es wird bereits ein Bild eingelesen.");
// How long closing the program waits for a worker that is still in the device's library.
constexpr int kWorkerExitMs = 5000;

// Vendor and model; the device's name is added where two devices share them.
QStringList labelsOf(const QList<ScanDevice>& devices)
{
    QStringList labels;
    for (const ScanDevice& device : devices) {
        const auto sameModel = [&device](const ScanDevice& other) { return other.label == device.label; };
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

// What the jobs on the worker thread share with the scanner; kept alive by the jobs too.
struct SaneScanner::Worker {
    std::unique_ptr<SaneSession> session; // worker thread only
    std::atomic<bool> cancel{false};
};

SaneScanner::SaneScanner(QWidget* owner, QList<DeviceSetting> settings)
    : m_settings(std::move(settings))
    , m_owner(owner)
    , m_worker(std::make_shared<Worker>())
    , m_alive(std::make_shared<int>(0))
{
}

SaneScanner::~SaneScanner()
{
    m_alive.reset(); // replies still on their way are dropped
    if (!m_thread)
        return;
    m_worker->cancel = true;
    QMetaObject::invokeMethod(m_workerContext, [worker = m_worker] { worker->session.reset(); });
    m_thread->quit();
    if (!m_thread->wait(QDeadlineTimer(kWorkerExitMs))) {
        // Stuck in the device's library: the thread ends with the process.
        (void)m_thread.release();
    }
}

void SaneScanner::setOwner(QWidget* owner)
{
    m_owner = owner;
    if (m_window)
        m_window->setOwner(owner);
}

ScanWindow& SaneScanner::window()
{
    if (!m_window) {
        m_window = std::make_unique<ScanWindow>(m_owner);
        m_window->onCancel = [this] { cancel(); };
        connect(m_window->cmdEinlesen(), &QPushButton::clicked, this, [this] { startReading(); });
        connect(m_window->cboGerät(), &QComboBox::currentIndexChanged, this, [this](int index) {
            if (m_stage == Stage::Choosing && index >= 0 && index != m_device)
                prepareDevice(index);
        });
    }
    return *m_window;
}

void SaneScanner::onWorker(std::function<void(SaneSession&, const std::atomic<bool>&)> job)
{
    if (!m_thread) {
        m_thread = std::make_unique<QThread>();
        m_thread->setObjectName(QStringLiteral("Scanner"));
        m_workerContext = new QObject;
        m_workerContext->moveToThread(m_thread.get());
        connect(m_thread.get(), &QThread::finished, m_workerContext, &QObject::deleteLater);
        m_thread->start();
    }
    QMetaObject::invokeMethod(m_workerContext, [worker = m_worker, job = std::move(job)] {
        if (!worker->session)
            worker->session = std::make_unique<SaneSession>();
        job(*worker->session, worker->cancel);
    });
}

std::function<void(std::function<void()>)> SaneScanner::replier()
{
    return [alive = std::weak_ptr<int>(m_alive), self = this, scan = m_scanNumber](std::function<void()> reply) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [alive, self, scan, reply = std::move(reply)] {
                // Checked on the GUI thread, where the scanner is destroyed.
                if (alive.lock() && scan == self->m_scanNumber)
                    reply();
            },
            Qt::QueuedConnection);
    };
}

void SaneScanner::scan(const QString& bmpPath, Done done)
{
    if (m_stage != Stage::Idle) {
        QMetaObject::invokeMethod(
            this,
            [done = std::move(done)] {
                done({false, kAlreadyScanning});
            },
            Qt::QueuedConnection);
        return;
    }
    ++m_scanNumber;
    m_path = bmpPath;
    m_done = std::move(done);
    m_worker->cancel = false;
    m_cancelRequested = false;
    m_devices.clear();
    m_device = -1;
    window().showSearching();
    window().show();
    window().raise();
    window().activateWindow();
    findDevices();
}

void SaneScanner::findDevices()
{
    m_stage = Stage::Searching;
    onWorker([this, reply = replier()](SaneSession& session, const std::atomic<bool>&) {
        QString reason;
        const QList<ScanDevice> devices = session.devices(&reason);
        reply([this, devices, reason] { devicesFound(devices, reason); });
    });
}

void SaneScanner::devicesFound(const QList<ScanDevice>& devices, const QString& reason)
{
    if (devices.isEmpty()) {
        finish({false, reason});
        return;
    }
    m_devices = devices;
    prepareDevice(0);
}

void SaneScanner::prepareDevice(int index)
{
    m_stage = Stage::Preparing;
    m_device = index;
    window().showPreparing();
    const QString name = m_devices.at(index).name;
    onWorker([this, reply = replier(), name, settings = m_settings](SaneSession& session, const std::atomic<bool>&) {
        std::optional<ResolutionChoice::Constraint> resolution;
        const QString reason = session.open(name, settings, &resolution);
        reply([this, resolution, reason] { devicePrepared(resolution, reason); });
    });
}

void SaneScanner::devicePrepared(const std::optional<ResolutionChoice::Constraint>& resolution, const QString& reason)
{
    if (!reason.isEmpty()) {
        finish({false, reason});
        return;
    }
    const QList<int> offered = resolution ? ResolutionChoice::offered(*resolution) : QList<int>();
    m_stage = Stage::Choosing;
    window().showReady(labelsOf(m_devices), m_device, offered, ResolutionChoice::preselected(offered));
}

void SaneScanner::startReading()
{
    if (m_stage != Stage::Choosing)
        return;
    m_stage = Stage::Reading;
    window().showReading();
    const int dotsPerInch = window().chosenResolution();
    onWorker(
        [this, reply = replier(), dotsPerInch, path = m_path](SaneSession& session, const std::atomic<bool>& cancel) {
            const auto progress = [this, reply](int rows, int expectedRows) {
                reply([this, rows, expectedRows] { window().showProgress(rows, expectedRows); });
            };
            const QString reason = session.scan(dotsPerInch, path, cancel, progress);
            // The outcome goes out first: the file is complete or gone, whatever the library does next.
            reply([this, reason] { readingEnded(reason); });
            session.endScan();
        });
}

void SaneScanner::readingEnded(const QString& reason)
{
    if (m_cancelRequested) {
        // The last lines may have come in just after "Abbrechen": cancelled all the same.
        if (reason.isEmpty())
            QFile::remove(m_path);
        finish({false, cancelledScanReason()});
        return;
    }
    finish({reason.isEmpty(), reason});
}

void SaneScanner::cancel()
{
    switch (m_stage) {
    case Stage::Idle:
        return;
    case Stage::Searching:
    case Stage::Preparing:
    case Stage::Choosing:
        // No file is being written: the scan ends here, and whatever the worker still answers
        // is dropped.
        finish({false, cancelledScanReason()});
        return;
    case Stage::Reading:
        // The scan ends when the worker answers, so that no file can appear afterwards.
        m_cancelRequested = true;
        m_worker->cancel = true;
        window().showCancelling();
        return;
    }
}

void SaneScanner::finish(const Result& result)
{
    m_stage = Stage::Idle;
    ++m_scanNumber; // answers still on their way belong to a scan that is over
    window().hide();
    // The library is let go after each scan, so the next one finds devices plugged in since.
    QMetaObject::invokeMethod(m_workerContext, [worker = m_worker] { worker->session.reset(); });
    Done done = std::move(m_done);
    m_done = nullptr;
    if (done)
        done(result);
}
