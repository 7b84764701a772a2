#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QThread>

#include <atomic>
#include <memory>
#include <optional>

#include "ResolutionChoice.h"
#include "SaneSession.h"
#include "Scanner.h"

class ScanWindow;

// The scanner over SANE. Each scan is one session of the library on a worker thread of its own:
// finding the devices, opening one, reading the picture; the GUI thread only shows the scan
// window and hears back through queued calls, so it stays responsive throughout. The picture
// is scanned in colour into a BMP file (ScanBmpFile).
//
// Lives on the GUI thread. Destroying it cancels a running scan and waits for the worker.
class SaneScanner : public QObject, public Scanner {
public:
    // `owner` is the window the scan window stays above. `settings` are set on every opened
    // device before the program's own choices (for example a document feeder as the source).
    explicit SaneScanner(QWidget* owner = nullptr, QList<DeviceSetting> settings = {});
    ~SaneScanner() override;

    // The window the scan window stays above (the main window, once it exists).
    void setOwner(QWidget* owner);

    void scan(const QString& bmpPath, Done done) override;

    // The scan window, shown while a scan runs.
    ScanWindow& window() const { return *m_window; }

private:
    enum class Stage { Idle, Searching, Preparing, Choosing, Reading };

    // Runs `job` on the worker thread, with the session of the running scan.
    void onWorker(std::function<void(SaneSession&)> job);
    // Runs `reply` on the GUI thread, unless the scan it belongs to has ended meanwhile.
    void reply(int scan, std::function<void()> reply);

    void findDevices();
    void devicesFound(const QList<ScanDevice>& devices, const QString& reason);
    void prepareDevice(int index);
    void devicePrepared(const std::optional<ResolutionChoice::Constraint>& resolution, const QString& reason);
    void startReading();
    void readingEnded(const QString& reason);
    void cancel();
    void finish(const Result& result);

    QList<DeviceSetting> m_settings;
    std::unique_ptr<ScanWindow> m_window;
    QThread m_worker;
    QObject* m_workerContext = nullptr;    // lives on the worker thread
    std::unique_ptr<SaneSession> m_session; // made, used and destroyed on the worker thread only
    std::atomic<bool> m_cancel{false};

    Stage m_stage = Stage::Idle;
    bool m_cancelRequested = false;
    int m_scanNumber = 0;
    QString m_path;
    Done m_done;
    QList<ScanDevice> m_devices;
    int m_device = -1;
};
