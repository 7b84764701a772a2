// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <memory>
#include <optional>

#include "platform/scanning/ResolutionChoice.h"
#include "platform/scanning/ScanDevice.h"
#include "platform/scanning/ScanHelperProtocol.h"
#include "platform/scanning/ScanHelperSetup.h"
#include "platform/scanning/Scanner.h"

class ScanHelperProcess;
class ScanWindow;

// The scanner over SANE. The scanner library and its device drivers run in a helper process
// of their own (kaleoform-scan), started afresh for each scan: finding the devices, opening
// one, reading the picture. The GUI thread only shows the scan window and hears from the helper
// through the event loop, so it stays responsive throughout. The picture is scanned in colour
// into a BMP file (ScanBmpFile), which the helper writes.
//
// A helper that does not answer in time (ScanHelperSetup's limits), crashes or ends is ended
// (SIGTERM, then SIGKILL); the scan then ends with the reason and without any file of it left
// behind. Whatever a driver does, the program goes on. After a scan the helper is told to end;
// one that hangs on its way out (some drivers do when told that a scan is over) is ended too.
//
// Lives on the GUI thread. Its window is made at the first scan. Destroying the scanner kills
// its helpers at once.
class SaneScanner : public QObject, public Scanner {
public:
    // `owner` is the window the scan window stays above. `settings` are set on every opened
    // device before the program's own choices (for example a document feeder as the source).
    explicit SaneScanner(QWidget* owner = nullptr, QList<DeviceSetting> settings = {}, ScanHelperSetup setup = {});
    ~SaneScanner() override;

    // The window the scan window stays above (the main window, once it exists).
    void setOwner(QWidget* owner);

    void scan(const QString& bmpPath, Done done) override;

    // The scan window, shown while a scan runs; made when first needed.
    ScanWindow& window();

private:
    // Ending: a helper that failed is being ended; the scan ends once it has gone.
    enum class Stage { Idle, Searching, Preparing, Choosing, Reading, Ending };

    void received(const ScanHelperProtocol::Message& message);
    // Waits `ms` for the helper's next answer; without one the scan ends with `reason`.
    void expectAnswerWithin(int ms, const QString& reason);

    void devicesFound(const QList<ScanDevice>& devices, const QString& reason);
    void prepareDevice(int index);
    void devicePrepared(const std::optional<ResolutionChoice::Constraint>& resolution, const QString& reason);
    void startReading();
    void readingEnded(const QString& reason);
    void cancel();
    // Ends the helper at once and then the scan, with `reason`.
    void fail(const QString& reason);
    void removeScanFiles();
    void finish(const Result& result);

    QList<DeviceSetting> m_settings;
    ScanHelperSetup m_setup;
    QPointer<QWidget> m_owner;
    std::unique_ptr<ScanWindow> m_window;        // made at the first scan
    std::unique_ptr<ScanHelperProcess> m_helper; // the running scan's
    QTimer m_deadline;

    Stage m_stage = Stage::Idle;
    bool m_cancelRequested = false;
    bool m_readingStarted = false;
    QString m_path;
    Done m_done;
    QList<ScanDevice> m_devices;
    int m_device = -1;
};
