// SPDX-License-Identifier: GPL-2.0-or-later
// Scans with SANE's virtual test devices ("test:0" and "test:1", colour pattern, 80 mm × 100 mm)
// through the private configuration that scripts/sane-test-backend writes. Faults are made by the
// test device's own options, set through the scanner's device settings.

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtEndian>

#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <optional>

#include "QtPrinting.h"
#include "SaneTestConfig.h"
#include "ScanWindowDriver.h"
#include "platform/pictures/PictureFile.h"
#include "platform/scanning/SaneScanner.h"
#include "platform/scanning/ScanWindow.h"

namespace {

const QString kCancelled = QStringLiteral("Das Einlesen wurde abgebrochen.");
constexpr int kDpi = 75;
const QSize kPage75(236, 295); // 80 mm × 100 mm at 75 dpi

const QList<DeviceSetting> kSlowly = readingSlowly();

// The device's picture as SANE's `scanimage` reads it (the same private configuration).
QImage referenceScan(const QString& device, int dpi)
{
    QProcess scanimage;
    scanimage.start(QStringLiteral("scanimage"),
                    {QStringLiteral("--device-name=") + device, QStringLiteral("--resolution=%1").arg(dpi),
                     QStringLiteral("--format=pnm")});
    if (!scanimage.waitForFinished(30000)) {
        scanimage.kill();
        scanimage.waitForFinished(5000);
        ADD_FAILURE() << "scanimage did not finish within 30 s";
        return {};
    }
    EXPECT_EQ(scanimage.exitCode(), 0) << scanimage.readAllStandardError().toStdString();
    return QImage::fromData(scanimage.readAllStandardOutput(), "PPM").convertToFormat(QImage::Format_RGB32);
}

int distinctColours(const QImage& image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            colours.insert(image.pixel(x, y));
    return int(colours.size());
}

class SaneScannerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(usesSaneTestConfig());
        ASSERT_TRUE(m_dir.isValid());
    }

    void start(SaneScanner& scanner)
    {
        result.reset();
        scanner.scan(path(), [this](const Scanner::Result& r) {
            EXPECT_FALSE(result.has_value()) << "done ran twice";
            result = r;
        });
    }

    // One scan at `dpi`, from pressing the button to the outcome.
    void scanAt(SaneScanner& scanner, int dpi)
    {
        start(scanner);
        ASSERT_TRUE(ScanWindowDriver::waitUntilReady(scanner.window()));
        ASSERT_TRUE(ScanWindowDriver::read(scanner.window(), dpi));
        ASSERT_TRUE(ScanWindowDriver::waitForResult(result));
    }

    QImage scannedImage() const
    {
        const PictureLoadResult loaded = loadPicture(path());
        EXPECT_TRUE(loaded.picture) << loaded.error.toStdString();
        return loaded.picture ? loaded.picture->image : QImage();
    }

    QString path() const { return m_dir.filePath(QStringLiteral("scanfiletmp.bmp")); }

    QTemporaryDir m_dir;
    std::optional<Scanner::Result> result;
};

TEST_F(SaneScannerTest, the_colour_pattern_of_the_chosen_device_is_written_as_a_version_five_bmp)
{
    SaneScanner scanner(nullptr, {}, testHelper());
    start(scanner);
    EXPECT_TRUE(scanner.window().isVisible());
    EXPECT_EQ(scanner.window().windowTitle(), QStringLiteral("Bild einlesen"));
    ASSERT_TRUE(ScanWindowDriver::waitUntilReady(scanner.window()));

    // Two devices: a choice. The device's range of resolutions offers the usual ones, 300 dpi first.
    QComboBox& devices = *scanner.window().cboGerät();
    EXPECT_TRUE(devices.isVisible());
    ASSERT_EQ(devices.count(), 2);
    // Both test devices are of the same model: their names tell them apart.
    EXPECT_EQ(devices.itemText(0), QStringLiteral("Noname frontend-tester (test:0)"));
    EXPECT_EQ(devices.itemText(1), QStringLiteral("Noname frontend-tester (test:1)"));
    EXPECT_EQ(scanner.window().cboAuflösung()->currentText(), QStringLiteral("300 dpi"));
    EXPECT_EQ(scanner.window().cboAuflösung()->count(), 8);

    devices.setCurrentIndex(1);
    EXPECT_FALSE(scanner.window().cmdEinlesen()->isEnabled()); // the other device is being prepared
    ASSERT_TRUE(ScanWindowDriver::waitUntilReady(scanner.window()));
    ASSERT_TRUE(ScanWindowDriver::read(scanner.window(), kDpi));
    ASSERT_TRUE(ScanWindowDriver::waitForResult(result));

    ASSERT_TRUE(result->written) << result->reason.toStdString();
    EXPECT_TRUE(result->reason.isEmpty());
    EXPECT_FALSE(scanner.window().isVisible());
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray header = file.read(138);
    EXPECT_EQ(qFromLittleEndian<quint32>(header.constData() + 10), 138u);
    EXPECT_EQ(qFromLittleEndian<quint32>(header.constData() + 14), 124u);
    EXPECT_EQ(qFromLittleEndian<quint16>(header.constData() + 28), 24u);
    EXPECT_EQ(qFromLittleEndian<quint32>(header.constData() + 30), 0u);

    const QImage image = scannedImage();
    EXPECT_EQ(image.size(), kPage75);
    EXPECT_GE(distinctColours(image), 6) << "not the colour pattern";
    // Pixel for pixel what SANE's own command-line front end reads from the same device.
    EXPECT_EQ(image, referenceScan(QStringLiteral("test:1"), kDpi));
}

// Other forms of lines the device can send all become the same 24-bit file.
// Other forms of lines the device can send all become the same kind of 24-bit file.
TEST_F(SaneScannerTest, sixteen_bit_one_bit_and_padded_lines_are_written_as_24_bit_pictures)
{
    struct Case {
        const char* name;
        QList<DeviceSetting> settings;
        QSize size;
    };
    const std::vector<Case> cases = {
        {"16 bits per sample", {{"depth", 16}}, kPage75},
        {"1 bit per sample", {{"depth", 1}}, kPage75},
        {"unused bytes after each line", {{"ppl-loss", 7}}, QSize(kPage75.width() - 7, kPage75.height())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(path());
        SaneScanner scanner(nullptr, c.settings, testHelper());
        scanAt(scanner, kDpi);
        ASSERT_TRUE(result && result->written) << (result ? result->reason.toStdString() : "");
        const QImage image = scannedImage();
        EXPECT_EQ(image.size(), c.size);
        EXPECT_GE(distinctColours(image), 6);
    }
}

TEST_F(SaneScannerTest, faults_of_the_device_end_the_scan_with_a_german_reason_and_no_file)
{
    const std::vector<std::pair<const char*, QString>> cases = {
        {"SANE_STATUS_JAMMED", QStringLiteral("Im Vorlageneinzug ist Papier gestaut.")},
        {"SANE_STATUS_NO_DOCS", QStringLiteral("Im Vorlageneinzug liegt keine Vorlage.")},
        {"SANE_STATUS_COVER_OPEN", QStringLiteral("Die Abdeckung des Geräts ist offen.")},
        {"SANE_STATUS_DEVICE_BUSY", QStringLiteral("Das Gerät ist belegt. Bitte versuchen Sie es später noch einmal.")},
        {"SANE_STATUS_IO_ERROR", QStringLiteral("Bei der Übertragung vom Gerät ist ein Fehler aufgetreten.")},
        {"SANE_STATUS_ACCESS_DENIED", QStringLiteral("Der Zugriff auf das Gerät wurde verweigert.")},
        {"SANE_STATUS_EOF", QStringLiteral("Das Gerät hat keine Bilddaten geliefert.")},
    };
    for (const auto& [status, reason] : cases) {
        SCOPED_TRACE(status);
        // The scan ends early, so it reads slowly (see readingSlowly).
        SaneScanner scanner(
            nullptr, QList<DeviceSetting>{{"read-return-value", QString::fromLatin1(status)}} << kSlowly, testHelper());
        scanAt(scanner, kDpi);
        ASSERT_TRUE(result);
        EXPECT_FALSE(result->written);
        EXPECT_EQ(result->reason, reason);
        EXPECT_FALSE(QFileInfo::exists(path()));
        EXPECT_FALSE(scanner.window().isVisible());
    }
}

TEST_F(SaneScannerTest, a_device_that_cannot_give_the_picture_in_one_pass_or_lacks_a_setting_is_refused)
{
    const std::vector<std::pair<QList<DeviceSetting>, QString>> cases = {
        {{{"three-pass", true}},
         QStringLiteral("Das Gerät liefert das Bild in einer Form, die das Programm nicht verarbeiten kann.")},
        {{{"gibt-es-nicht", true}}, QStringLiteral("Das Gerät bietet die Einstellung „gibt-es-nicht“ nicht an.")},
    };
    for (const auto& [settings, reason] : cases) {
        SCOPED_TRACE(reason.toStdString());
        SaneScanner scanner(nullptr, settings + kSlowly, testHelper());
        start(scanner);
        // A device that cannot be prepared ends the scan before anything can be chosen.
        if (settings.first().name == "three-pass") {
            ASSERT_TRUE(ScanWindowDriver::waitUntilReady(scanner.window()));
            ASSERT_TRUE(ScanWindowDriver::read(scanner.window(), kDpi));
        }
        ASSERT_TRUE(ScanWindowDriver::waitForResult(result));
        EXPECT_FALSE(result->written);
        EXPECT_EQ(result->reason, reason);
        EXPECT_FALSE(QFileInfo::exists(path()));
    }
}

TEST_F(SaneScannerTest, cancelling_before_reading_ends_the_scan_at_once)
{
    SaneScanner scanner(nullptr, {}, testHelper());
    start(scanner);
    ASSERT_TRUE(ScanWindowDriver::waitUntilReady(scanner.window()));

    QTest::mouseClick(scanner.window().cmdAbbruch(), Qt::LeftButton);

    ASSERT_TRUE(result);
    EXPECT_FALSE(result->written);
    EXPECT_EQ(result->reason, kCancelled);
    EXPECT_FALSE(scanner.window().isVisible());

    // The scanner is ready for the next scan.
    scanAt(scanner, kDpi);
    EXPECT_TRUE(result->written) << result->reason.toStdString();
}

TEST_F(SaneScannerTest, cancelling_while_lines_arrive_stops_the_scan_and_leaves_no_file)
{
    SaneScanner scanner(nullptr, kSlowly, testHelper());
    start(scanner);
    ASSERT_TRUE(ScanWindowDriver::waitUntilReady(scanner.window()));
    ASSERT_TRUE(ScanWindowDriver::read(scanner.window(), kDpi));
    QProgressBar& progress = *scanner.window().prgFortschritt();
    ASSERT_TRUE(QTest::qWaitFor([&progress] { return progress.value() > 0; }, 30000));
    EXPECT_EQ(progress.maximum(), kPage75.height());

    QTest::mouseClick(scanner.window().cmdAbbruch(), Qt::LeftButton);
    EXPECT_EQ(scanner.window().lblStatus()->text(), QStringLiteral("Das Einlesen wird abgebrochen …"));
    ASSERT_TRUE(ScanWindowDriver::waitForResult(result, 10000));

    EXPECT_FALSE(result->written);
    EXPECT_EQ(result->reason, kCancelled);
    EXPECT_FALSE(QFileInfo::exists(path()));
    EXPECT_TRUE(QDir(m_dir.path()).isEmpty()) << "an unfinished file was left behind";
}

// Closing the program while a scan runs: the scanner goes at once with its helper, and nothing
// the helper still had to say reaches the program afterwards.
TEST_F(SaneScannerTest, a_scanner_destroyed_during_a_scan_stops_it_and_reports_nothing)
{
    struct Case {
        const char* name;
        bool reading;
    };
    for (const Case c : {Case{"while the devices are searched for", false}, Case{"while lines arrive", true}}) {
        SCOPED_TRACE(c.name);
        QFile::remove(path());
        int doneCalls = 0;
        auto scanner = std::make_unique<SaneScanner>(nullptr, kSlowly, testHelper());
        scanner->scan(path(), [&doneCalls](const Scanner::Result&) { ++doneCalls; });
        if (c.reading) {
            ASSERT_TRUE(ScanWindowDriver::waitUntilReady(scanner->window()));
            ASSERT_TRUE(ScanWindowDriver::read(scanner->window(), kDpi));
            QProgressBar& progress = *scanner->window().prgFortschritt();
            ASSERT_TRUE(QTest::qWaitFor([&progress] { return progress.value() > 0; }, 30000));
        }
        QElapsedTimer destroying;
        destroying.start();
        scanner.reset();
        // The helper is killed, not waited for.
        EXPECT_LT(destroying.elapsed(), 4000);
        // Answers the helper sent before it was killed are dropped, not run on a destroyed scanner.
        QTest::qWait(300);
        EXPECT_EQ(doneCalls, 0);
        EXPECT_FALSE(QFileInfo::exists(path())) << "a picture was written after the scanner had gone";
        EXPECT_TRUE(QDir(m_dir.path()).isEmpty()) << "an unfinished file was left behind";
    }
}

TEST_F(SaneScannerTest, a_second_scan_while_one_runs_ends_at_once_with_nothing_written)
{
    SaneScanner scanner(nullptr, {}, testHelper());
    start(scanner);
    std::optional<Scanner::Result> second;
    scanner.scan(m_dir.filePath(QStringLiteral("zweiter.bmp")), [&second](const Scanner::Result& r) { second = r; });
    EXPECT_FALSE(second) << "done ran before scan() returned";
    ASSERT_TRUE(ScanWindowDriver::waitForResult(second, 5000));
    EXPECT_FALSE(second->written);
    EXPECT_EQ(second->reason, QStringLiteral("Es wird bereits ein Bild eingelesen."));

    ASSERT_TRUE(ScanWindowDriver::waitUntilReady(scanner.window()));
    ASSERT_TRUE(ScanWindowDriver::read(scanner.window(), kDpi));
    ASSERT_TRUE(ScanWindowDriver::waitForResult(result));
    EXPECT_TRUE(result->written);
}

// A hand-held device cannot say how many lines will come: the bar shows that it is busy.
TEST_F(SaneScannerTest, a_hand_held_device_shows_a_busy_bar_and_its_picture_is_written)
{
    SaneScanner scanner(nullptr, QList<DeviceSetting>{{"hand-scanner", true}} << kSlowly, testHelper());
    start(scanner);
    ASSERT_TRUE(ScanWindowDriver::waitUntilReady(scanner.window()));
    ASSERT_TRUE(ScanWindowDriver::read(scanner.window(), kDpi));
    QProgressBar& progress = *scanner.window().prgFortschritt();
    bool sawBusy = false;
    bool sawDeterminate = false;
    QElapsedTimer waited;
    waited.start();
    while (!result) {
        ASSERT_LT(waited.elapsed(), 60000) << "the scan did not end";
        if (scanner.window().isVisible()) {
            sawBusy = sawBusy || progress.maximum() == 0;
            sawDeterminate = sawDeterminate || progress.maximum() != 0;
        }
        QTest::qWait(20);
    }
    EXPECT_TRUE(sawBusy);
    EXPECT_FALSE(sawDeterminate);
    ASSERT_TRUE(result->written) << result->reason.toStdString();
    const QImage image = scannedImage();
    EXPECT_EQ(image.width(), 324); // the test device's hand-held width of 11 cm at 75 dpi
    EXPECT_GT(image.height(), 0);
}

// The GUI thread goes on handling events while the helper reads: a 10 ms timer keeps ticking
// between the progress steps.
TEST_F(SaneScannerTest, the_gui_thread_handles_events_while_lines_arrive)
{
    SaneScanner scanner(nullptr, kSlowly, testHelper());
    start(scanner);
    ASSERT_TRUE(ScanWindowDriver::waitUntilReady(scanner.window()));

    int ticks = 0;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    QList<std::pair<int, int>> steps; // (rows, ticks so far) at each progress step
    QProgressBar& progress = *scanner.window().prgFortschritt();
    QObject::connect(&progress, &QProgressBar::valueChanged, [&](int rows) { steps.append({rows, ticks}); });
    QElapsedTimer clock;
    clock.start();
    timer.start();
    ASSERT_TRUE(ScanWindowDriver::read(scanner.window(), kDpi));
    ASSERT_TRUE(ScanWindowDriver::waitForResult(result));
    timer.stop();

    ASSERT_TRUE(result->written) << result->reason.toStdString();
    ASSERT_GE(steps.size(), 5) << "too few progress steps";
    const int ticksWhileReading = steps.last().second - steps.first().second;
    std::cout << "scan of " << clock.elapsed() << " ms: " << steps.size() << " progress steps, " << ticksWhileReading
              << " timer ticks of 10 ms between the first and the last" << std::endl;
    EXPECT_EQ(steps.last().first, kPage75.height());
    // Reading takes about two seconds; a blocked GUI thread would see no ticks at all.
    EXPECT_GE(ticksWhileReading, 50);
}

} // namespace
