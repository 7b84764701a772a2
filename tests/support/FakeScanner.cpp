// SPDX-License-Identifier: GPL-2.0-or-later
#include "FakeScanner.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include "platform/scanning/ScanBmpFile.h"

// Only records the request and keeps the callback; nothing is written until deliver() or fail()
// ends the scan.
void FakeScanner::scan(const QString& bmpPath, Done done)
{
    EXPECT_FALSE(isScanning()) << "a scan was started while one was running";
    requests << bmpPath;
    // Records whether the target file existed before the scan, so tests can check how the code
    // under test handles an old file.
    fileWasThereAtStart << QFileInfo::exists(bmpPath);
    m_path = bmpPath;
    m_done = std::move(done);
}

void FakeScanner::deliver(const QImage& picture)
{
    // BGR888 rows are already in the B, G, R byte order that the BMP rows take, and they are
    // written at 300 dpi.
    const QImage bgr = picture.convertToFormat(QImage::Format_BGR888);
    ScanBmpFile file(m_path, bgr.width(), 300);
    bool written = file.open();
    // Stops at the first row that fails to write, and finish() is then skipped.
    for (int y = 0; written && y < bgr.height(); ++y)
        written = file.appendRow(bgr.constScanLine(y));
    written = written && file.finish();
    EXPECT_TRUE(written) << "the fake scan could not be written to " << m_path.toStdString();
    // A successful result carries an empty reason.
    end({written, {}});
}

void FakeScanner::fail(const QString& reason)
{
    end({false, reason});
}

void FakeScanner::end(const Result& result)
{
    // ASSERT_TRUE in a void function returns at once, so the callback is never called when no scan
    // is running.
    ASSERT_TRUE(isScanning()) << "no scan is running";
    // The callback is moved out and m_done emptied before it runs, so a callback that starts the
    // next scan stores its new callback without it being cleared afterwards.
    Done done = std::move(m_done);
    m_done = nullptr;
    done(result);
}
