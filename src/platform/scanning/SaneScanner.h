// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

#include "platform/scanning/ResolutionChoice.h"
#include "platform/scanning/SaneSession.h"
#include "platform/scanning/Scanner.h"

class QThread;
class ScanWindow;

// The scanner over SANE. Each scan is one session of the library on a worker thread of its own:
// finding the devices, opening one, reading the picture; the GUI thread only shows the scan
// window and hears back through queued calls, so it stays responsive throughout. The picture
// is scanned in colour into a BMP file (ScanBmpFile).
//
// Lives on the GUI thread. Its window, its worker and the scanner library are made or loaded
// at the first scan, not with the scanner. The outcome of a scan is reported before the
// device's library is told that the scan is over, so a library that never returns from that
// (some backends' reader threads can hang there) costs later scans, not this one. Destroying the scanner cancels a
// running scan and waits a few seconds for the worker; a worker stuck in the library is left
// to the end of the process rather than keeping the program from ending.
class SaneScanner : public QObject, public Scanner {
public:
    // `owner` is the window the scan window stays above. `settings` are set on every opened
    // device before the program's own choices (for example a document feeder as the source).
    explicit SaneScanner(QWidget* owner = nullptr, QList<DeviceSetting> settings = {});
    ~SaneScanner() override;

    // The window the scan window stays above (the main window, once it exists).
    void setOwner(QWidget* owner);

    void scan(const QString& bmpPath, Done done) override;

    // The scan window, shown while a scan runs; made when first needed.
    ScanWindow& window();

private:
    enum class Stage { Idle, Searching, Preparing, Choosing, Reading };
    struct Worker;

    // Runs `job` on the worker thread with the session of the running scan and the cancel flag.
    void onWorker(std::function<void(SaneSession&, const std::atomic<bool>& cancel)> job);
    // For a job: a function that runs `reply` on the GUI thread, unless this scan has ended or
    // the scanner is gone by then. Safe to call on the worker thread.
    std::function<void(std::function<void()>)> replier();

    void findDevices();
    void devicesFound(const QList<ScanDevice>& devices, const QString& reason);
    void prepareDevice(int index);
    void devicePrepared(const std::optional<ResolutionChoice::Constraint>& resolution, const QString& reason);
    void startReading();
    void readingEnded(const QString& reason);
    void cancel();
    void finish(const Result& result);

    QList<DeviceSetting> m_settings;
    QPointer<QWidget> m_owner;
    std::unique_ptr<ScanWindow> m_window; // made at the first scan
    std::unique_ptr<QThread> m_thread;    // started at the first scan
    QObject* m_workerContext = nullptr;   // lives on the worker thread
    std::shared_ptr<Worker> m_worker;     // shared with the jobs, so that they may outlive this
    std::shared_ptr<int> m_alive;         // GUI thread only; replies check it through a weak copy

    Stage m_stage = Stage::Idle;
    bool m_cancelRequested = false;
    int m_scanNumber = 0;
    QString m_path;
    Done m_done;
    QList<ScanDevice> m_devices;
    int m_device = -1;
};
