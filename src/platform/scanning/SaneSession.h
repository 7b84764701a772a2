// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <QVariant>

#include <atomic>
#include <functional>
#include <optional>

#include "platform/scanning/ResolutionChoice.h"
#include "platform/scanning/ScanDevice.h"

// One conversation with the scanner library, from finding the devices to reading a picture.
// Every call blocks. Made, used and destroyed on one thread of the scan helper (kaleoform-scan),
// the one process that loads the library; one session at a time in a process, as the library
// allows.
// Failures come back as a German reason; an empty reason means success.
class SaneSession {
public:
    SaneSession();
    ~SaneSession();

    SaneSession(const SaneSession&) = delete;
    SaneSession& operator=(const SaneSession&) = delete;

    QList<ScanDevice> devices(QString* reason);

    // Opens `device` (closing the one opened before), applies `settings`, asks for colour and
    // reads which resolutions the device takes into `resolution` (nothing when the device has
    // no resolution to choose).
    QString open(const QString& device, const QList<DeviceSetting>& settings,
                 std::optional<ResolutionChoice::Constraint>* resolution);

    // Rows read so far and the rows to come in all (-1 when the device does not say).
    using Progress = std::function<void(int rows, int expectedRows)>;

    // Scans one picture from the opened device at `dotsPerInch` (0: the device's own setting)
    // into a BMP file at `path` (see ScanBmpFile). `cancel` is looked at between reads. A file
    // is written only when the whole picture was read; otherwise the reason is returned and an
    // existing file at `path` is left as it was. `progress` is called now and then on this
    // thread while lines arrive. endScan() must follow.
    QString scan(int dotsPerInch, const QString& path, const std::atomic<bool>& cancel, const Progress& progress);
    // Tells the device that the scan is over, finished or not, so that it is ready for the next.
    // After a scan that stopped early it may first wait a moment (see there).
    void endScan();

    void close();

private:
    void* m_handle = nullptr;
    int m_startStatus;
    QElapsedTimer m_started;   // since the last scan was started
    bool m_endedEarly = false; // it stopped before the end of the picture
    bool m_delivered = false;  // the device gave data during the last scan
};
