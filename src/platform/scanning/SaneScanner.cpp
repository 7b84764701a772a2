#include "SaneScanner.h"

#include <QComboBox>
#include <QFile>
#include <QPushButton>

#include <algorithm>

#include "ScanWindow.h"

namespace {

const QString kCancelled = QStringLiteral("Das Einlesen wurde abgebrochen.");
const QString kAlreadyScanning = QStringLiteral("Es wird bereits ein Bild eingelesen.");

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

SaneScanner::SaneScanner(QWidget* owner, QList<DeviceSetting> settings)
    : m_settings(std::move(settings))
    , m_window(std::make_unique<ScanWindow>(owner))
{
    m_worker.setObjectName(QStringLiteral("Scanner"));
    m_workerContext = new QObject;
    m_workerContext->moveToThread(&m_worker);
    connect(&m_worker, &QThread::finished, m_workerContext, &QObject::deleteLater);
    m_worker.start();

    m_window->onCancel = [this] { cancel(); };
    connect(m_window->cmdEinlesen(), &QPushButton::clicked, this, [this] { startReading(); });
    connect(m_window->cboGerät(), &QComboBox::currentIndexChanged, this, [this](int index) {
        if (m_stage == Stage::Choosing && index >= 0 && index != m_device)
            prepareDevice(index);
    });
}

SaneScanner::~SaneScanner()
{
    m_cancel = true;
    ++m_scanNumber; // replies still on their way are dropped
    QMetaObject::invokeMethod(m_workerContext, [this] { m_session.reset(); });
    m_worker.quit();
    m_worker.wait();
}

void SaneScanner::setOwner(QWidget* owner)
{
    m_window->setOwner(owner);
}

void SaneScanner::onWorker(std::function<void(SaneSession&)> job)
{
    QMetaObject::invokeMethod(m_workerContext, [this, job = std::move(job)] {
        if (!m_session)
            m_session = std::make_unique<SaneSession>();
        job(*m_session);
    });
}

void SaneScanner::reply(int scan, std::function<void()> reply)
{
    QMetaObject::invokeMethod(
        this,
        [this, scan, reply = std::move(reply)] {
            if (scan == m_scanNumber)
                reply();
        },
        Qt::QueuedConnection);
}

void SaneScanner::scan(const QString& bmpPath, Done done)
{
    if (m_stage != Stage::Idle) {
        QMetaObject::invokeMethod(
            this, [done = std::move(done)] { done({false, kAlreadyScanning}); }, Qt::QueuedConnection);
        return;
    }
    ++m_scanNumber;
    m_path = bmpPath;
    m_done = std::move(done);
    m_cancel = false;
    m_cancelRequested = false;
    m_devices.clear();
    m_device = -1;
    m_window->showSearching();
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    findDevices();
}

void SaneScanner::findDevices()
{
    m_stage = Stage::Searching;
    const int scan = m_scanNumber;
    onWorker([this, scan](SaneSession& session) {
        QString reason;
        const QList<ScanDevice> devices = session.devices(&reason);
        reply(scan, [this, devices, reason] { devicesFound(devices, reason); });
    });
}

void SaneScanner::devicesFound(const QList<ScanDevice>& devices, const QString& reason)
{
    if (m_cancelRequested) {
        finish({false, kCancelled});
        return;
    }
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
    m_window->showPreparing();
    const int scan = m_scanNumber;
    const QString name = m_devices.at(index).name;
    onWorker([this, scan, name, settings = m_settings](SaneSession& session) {
        std::optional<ResolutionChoice::Constraint> resolution;
        const QString reason = session.open(name, settings, &resolution);
        reply(scan, [this, resolution, reason] { devicePrepared(resolution, reason); });
    });
}

void SaneScanner::devicePrepared(const std::optional<ResolutionChoice::Constraint>& resolution, const QString& reason)
{
    if (m_cancelRequested) {
        finish({false, kCancelled});
        return;
    }
    if (!reason.isEmpty()) {
        finish({false, reason});
        return;
    }
    const QList<int> offered = resolution ? ResolutionChoice::offered(*resolution) : QList<int>();
    m_stage = Stage::Choosing;
    m_window->showReady(labelsOf(m_devices), m_device, offered, ResolutionChoice::preselected(offered));
}

void SaneScanner::startReading()
{
    if (m_stage != Stage::Choosing)
        return;
    m_stage = Stage::Reading;
    m_window->showReading();
    const int scan = m_scanNumber;
    const int dotsPerInch = m_window->chosenResolution();
    onWorker([this, scan, dotsPerInch, path = m_path](SaneSession& session) {
        const auto progress = [this, scan](int rows, int expectedRows) {
            reply(scan, [this, rows, expectedRows] { m_window->showProgress(rows, expectedRows); });
        };
        const QString reason = session.scan(dotsPerInch, path, m_cancel, progress);
        reply(scan, [this, reason] { readingEnded(reason); });
    });
}

void SaneScanner::readingEnded(const QString& reason)
{
    if (m_cancelRequested) {
        // The last lines may have come in just after "Abbrechen": cancelled all the same.
        if (reason.isEmpty())
            QFile::remove(m_path);
        finish({false, kCancelled});
        return;
    }
    finish({reason.isEmpty(), reason});
}

void SaneScanner::cancel()
{
    switch (m_stage) {
    case Stage::Idle:
        return;
    case Stage::Choosing:
        // Nothing runs on the worker: the scan ends here.
        finish({false, kCancelled});
        return;
    case Stage::Searching:
    case Stage::Preparing:
    case Stage::Reading:
        // The worker is busy; the scan ends when it answers, so no file can appear afterwards.
        m_cancelRequested = true;
        m_cancel = true;
        m_window->showCancelling();
        return;
    }
}

void SaneScanner::finish(const Result& result)
{
    m_stage = Stage::Idle;
    m_window->hide();
    // The library is let go after each scan, so the next one finds devices plugged in since.
    QMetaObject::invokeMethod(m_workerContext, [this] { m_session.reset(); });
    Done done = std::move(m_done);
    m_done = nullptr;
    if (done)
        done(result);
}
