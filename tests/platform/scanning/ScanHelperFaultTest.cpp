// SPDX-License-Identifier: GPL-2.0-or-later
// A scanner driver that hangs, crashes or lies (our fake, FakeSaneBackend.cpp) ends the scan
// helper, never the program: the scan ends with the reason within the time limit, no file of
// it is left, no helper is left running, and the next scan works.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <unistd.h>

#include <optional>

#include "FakeSaneBackendConfig.h"
#include "QtPrinting.h"
#include "SaneTestConfig.h"
#include "ScanWindowDriver.h"
#include "platform/scanning/SaneScanner.h"
#include "platform/scanning/ScanWindow.h"

namespace {

constexpr int kFakeDpi = 75;
const QSize kFakePicture(20, 40);

// Short limits, so that a hang costs the test a second or two. Finding the devices keeps a
// longer one: starting the helper and the library may take a while on a busy machine.
ScanHelperSetup shortLimits()
{
    ScanHelperSetup setup;
    setup.listingMs = 10000;
    setup.lineMs = 1500;
    setup.cancelMs = 1000;
    setup.killMs = 500;
    return testHelper(setup);
}

// How long a scan may take to end after a limit has run out: the helper's SIGTERM, at worst its
// SIGKILL, and the event loop of a busy machine.
constexpr int kEndingMarginMs = 3000;

// The scan helpers this process has started that are still running.
int runningHelpers()
{
    int running = 0;
    const QString self = QString::number(getpid());
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // pid (comm) state ppid ...
        const QString line = QString::fromLatin1(stat.readAll());
        const qsizetype commEnd = line.lastIndexOf(QLatin1Char(')'));
        const QStringList fields = line.mid(commEnd + 2).split(QLatin1Char(' '));
        if (line.contains(QLatin1String("(kaleoform-scan)")) && fields.size() > 1 && fields[1] == self
            && fields[0] != QLatin1String("Z"))
            ++running;
    }
    return running;
}

class ScanHelperFaultTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    void start(SaneScanner& scanner)
    {
        result.reset();
        scanner.scan(path(), [this](const Scanner::Result& r) {
            EXPECT_FALSE(result.has_value()) << "done ran twice";
            result = r;
        });
    }

    QString path() const { return m_dir.filePath(QStringLiteral("scanfiletmp.bmp")); }
    QStringList filesLeft() const { return QDir(m_dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot); }

    QTemporaryDir m_dir;
    std::optional<Scanner::Result> result;
};

TEST_F(ScanHelperFaultTest, a_driver_that_hangs_crashes_or_lies_ends_the_scan_with_the_reason_and_no_file)
{
    const QString crash = QStringLiteral("Der Scanner-Treiber ist abgestürzt (SIGSEGV).");
    struct Case {
        QByteArray mode;
        bool reaches_reading;
        QString reason;
    };
    const std::vector<Case> cases = {
        {"hang-devices", false,
         QStringLiteral("Die Suche nach Scannern hat nach 1 Sekunde kein Ergebnis gebracht. Der Scanner-Treiber "
                        "wurde beendet.")},
        {"hang-start", true,
         QStringLiteral("Das Gerät hat 2 Sekunden lang keine Bilddaten geliefert. Der Scanner-Treiber wurde beendet.")},
        {"stall-read", true,
         QStringLiteral("Das Gerät hat 2 Sekunden lang keine Bilddaten geliefert. Der Scanner-Treiber wurde beendet.")},
        {"crash-read", true, crash},
        {"garbage-length", true, QStringLiteral("Das Gerät hat eine ungültige Menge an Bilddaten gemeldet.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode.toStdString());
        const FakeSaneBackendConfig fake(c.mode);
        ASSERT_TRUE(fake.isValid());
        ScanHelperSetup setup = shortLimits();
        if (!c.reaches_reading)
            setup.listingMs = 1000;
        SaneScanner scanner(nullptr, {}, setup);
        QElapsedTimer clock;
        start(scanner);
        if (c.reaches_reading) {
            ASSERT_TRUE(ScanWindowDriver::waitUntilReady(scanner.window(), 10000));
            clock.start();
            ASSERT_TRUE(ScanWindowDriver::read(scanner.window(), kFakeDpi));
        } else {
            clock.start();
        }
        ASSERT_TRUE(ScanWindowDriver::waitForResult(result, 1500 + kEndingMarginMs));
        EXPECT_LT(clock.elapsed(), 1500 + kEndingMarginMs);
        EXPECT_FALSE(result->written);
#if defined(__SANITIZE_ADDRESS__)
        // The address sanitizer catches the crash itself, reports it and aborts or exits.
        if (c.reason == crash)
            EXPECT_TRUE(result->reason.startsWith(QStringLiteral("Der Scanner-Treiber ")))
                << result->reason.toStdString();
        else
#endif
            EXPECT_EQ(result->reason, c.reason);
        EXPECT_FALSE(scanner.window().isVisible());
        EXPECT_TRUE(filesLeft().isEmpty()) << filesLeft().join(' ').toStdString();
    }
    EXPECT_TRUE(QTest::qWaitFor([] { return runningHelpers() == 0; }, kEndingMarginMs))
        << runningHelpers() << " helpers still run";
}

TEST_F(ScanHelperFaultTest, a_device_that_never_returns_after_cancel_is_ended_within_the_cancel_limit)
{
    const FakeSaneBackendConfig fake("stall-read");
    ASSERT_TRUE(fake.isValid());
    ScanHelperSetup setup = shortLimits();
    setup.lineMs = 60000; // only the cancel limit can end this scan
    SaneScanner scanner(nullptr, {}, setup);
    start(scanner);
    ASSERT_TRUE(ScanWindowDriver::waitUntilReady(scanner.window(), 10000));
    ASSERT_TRUE(ScanWindowDriver::read(scanner.window(), kFakeDpi));
    QTest::qWait(300); // the fake now hangs in the middle of the picture

    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(scanner.window().cmdAbbruch(), Qt::LeftButton);
    EXPECT_EQ(scanner.window().lblStatus()->text(), QStringLiteral("Das Einlesen wird abgebrochen …"));
    ASSERT_TRUE(ScanWindowDriver::waitForResult(result, 1000 + kEndingMarginMs));

    EXPECT_GE(clock.elapsed(), 900);
    EXPECT_FALSE(result->written);
    EXPECT_EQ(result->reason,
              QStringLiteral("Das Gerät hat auf „Abbrechen“ nach 1 Sekunde nicht reagiert. Der Scanner-Treiber wurde "
                             "beendet."));
    EXPECT_TRUE(filesLeft().isEmpty()) << filesLeft().join(' ').toStdString();
    EXPECT_EQ(runningHelpers(), 0);
}

// The driver hangs when told that the scan is over; the scan has ended by then, and the helper
// left hanging is ended in the background while the next scan runs with a helper of its own.
TEST_F(ScanHelperFaultTest, a_helper_that_hangs_after_the_scan_costs_the_next_scan_nothing)
{
    const FakeSaneBackendConfig fake("hang-after-cancel");
    ASSERT_TRUE(fake.isValid());
    ScanHelperSetup setup = shortLimits();
    setup.cancelMs = 3000; // the helper answers a cancel between two lines, well within this
    SaneScanner scanner(nullptr, {}, setup);

    // Cancelled in the middle: the helper answers at once, then hangs.
    start(scanner);
    ASSERT_TRUE(ScanWindowDriver::waitUntilReady(scanner.window(), 10000));
    ASSERT_TRUE(ScanWindowDriver::read(scanner.window(), kFakeDpi));
    QTest::qWait(300);
    QTest::mouseClick(scanner.window().cmdAbbruch(), Qt::LeftButton);
    ASSERT_TRUE(ScanWindowDriver::waitForResult(result, setup.cancelMs));
    EXPECT_EQ(result->reason, QStringLiteral("Das Einlesen wurde abgebrochen."));
    EXPECT_TRUE(filesLeft().isEmpty()) << filesLeft().join(' ').toStdString();

    // Read to the end: the picture is there, though this helper hangs too afterwards.
    start(scanner);
    ASSERT_TRUE(ScanWindowDriver::waitUntilReady(scanner.window(), 10000))
        << (result ? result->reason.toStdString() : std::string("no result"));
    ASSERT_TRUE(ScanWindowDriver::read(scanner.window(), kFakeDpi));
    ASSERT_TRUE(ScanWindowDriver::waitForResult(result, 10000));
    ASSERT_TRUE(result->written) << result->reason.toStdString();
    QImage picture(path());
    EXPECT_EQ(picture.size(), kFakePicture);

    // Each is given the cancel limit to end by itself, then ended.
    EXPECT_TRUE(QTest::qWaitFor([] { return runningHelpers() == 0; }, setup.cancelMs + kEndingMarginMs))
        << runningHelpers() << " helpers still run";
}

TEST_F(ScanHelperFaultTest, a_missing_helper_ends_the_scan_with_the_reason)
{
    ScanHelperSetup setup = shortLimits();
    setup.program = m_dir.filePath(QStringLiteral("gibt-es-nicht"));
    SaneScanner scanner(nullptr, {}, setup);
    start(scanner);
    EXPECT_FALSE(result) << "done ran before scan() returned";
    ASSERT_TRUE(ScanWindowDriver::waitForResult(result, 5000));
    EXPECT_FALSE(result->written);
    EXPECT_EQ(result->reason,
              QStringLiteral("Das Einleseprogramm „%1“ fehlt oder lässt sich nicht starten.").arg(setup.program));
}

} // namespace
