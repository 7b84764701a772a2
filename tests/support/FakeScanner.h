// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include "platform/scanning/Scanner.h"

// A scanner the test drives: scan() only records the request; the test then ends the scan with
// deliver() (the picture written as the real scanner writes it) or fail().
class FakeScanner : public Scanner {
public:
    void scan(const QString& bmpPath, Done done) override;

    bool isScanning() const { return static_cast<bool>(m_done); }
    // Writes `picture` into the requested file (24-bit, 124-byte header, pixels at 138) and
    // ends the scan.
    void deliver(const QImage& picture);
    // Ends the scan without a file.
    void fail(const QString& reason);

    QStringList requests;            // the file of each scan() call
    QList<bool> fileWasThereAtStart; // whether that file existed when scan() was called

private:
    void end(const Result& result);

    QString m_path;
    Done m_done;
};
