// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>

#include <functional>

// Takes one picture from a scanner or camera into a BMP file: 24-bit, uncompressed, with the
// 124-byte version-5 information header and the pixel data at offset 138. The program's
// windows see scanning only through this interface; tests put in a fake.
//
// Called on the GUI thread. The implementation shows its own windows and does its slow work
// off the GUI thread; the caller keeps the scanner alive while a scan runs.
class Scanner {
public:
    struct Result {
        bool written = false; // the BMP file now exists
        QString reason;       // why nothing was written, in German; empty when not known
    };
    using Done = std::function<void(const Result&)>;

    virtual ~Scanner() = default;

    // Starts taking one picture into `bmpPath` and returns at once. `done` runs exactly once,
    // on the GUI thread and never before scan() has returned, when the scan has ended: with
    // the file written, or with no file at `bmpPath` written by this scan (no device, cancelled,
    // a fault of the device). A call while a scan runs ends at once with nothing written.
    virtual void scan(const QString& bmpPath, Done done) = 0;
};
