// SPDX-License-Identifier: GPL-2.0-or-later
// The whole way of a scanned picture with SANE's virtual test devices (colour pattern,
// 80 mm × 100 mm, scanned at 75 dpi): "Bild einlesen" in the main window, the scan window,
// the routing window, the open dialog's open step, the current slot. Dialog answers come
// from a scripted fake; everything else is the program's own.

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include "FakeClipboard.h"
#include "FakeDialogs.h"
#include "FakeSaneBackendConfig.h"
#include "QtPrinting.h"
#include "RecordingPrinterSurface.h"
#include "SaneTestConfig.h"
#include "ScanWindowDriver.h"
#include "app/Form1.h"
#include "platform/base/ProgramFolders.h"
#include "platform/scanning/SaneScanner.h"
#include "platform/scanning/ScanWindow.h"
#include "sources/Form6.h"
#include "sources/frmtwain.h"

namespace {

const QString kNoFile
    = QStringLiteral("Ein Fehler beim Einlesen der Datei ist aufgetreten: Es wurde keine Datei erzeugt.");
const QSize kScanned(236, 295);
constexpr int kDpi = 75;

class ScanRoute : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(usesSaneTestConfig());
        ASSERT_TRUE(m_folder.isValid());
        ASSERT_TRUE(m_scanFolder.isValid());
    }

    // The main window with a scanner whose devices get `settings`.
    void open(const QList<DeviceSetting>& settings = {}, const ScanHelperSetup& setup = testHelper())
    {
        window.reset();
        scanner = std::make_unique<SaneScanner>(nullptr, settings, setup);
        // Installed-like: the scan files have a folder of their own.
        ProgramFolders folders = ProgramFolders::inOneFolder(m_folder.path());
        folders.scanFolder = m_scanFolder.path();
        window = std::make_unique<Form1>(
            Form1::Services{folders, dialogs, printerSurface, clipboard, *scanner, m_folder.path(), nullptr});
        scanner->setOwner(window.get());
        window->show();
        window->Form_Activate();
    }

    // "Bild einlesen", then the scan window as far as "Einlesen".
    void startScan()
    {
        window->controls().Command9->click();
        ASSERT_TRUE(ScanWindowDriver::waitUntilReady(scanner->window()));
        ASSERT_TRUE(ScanWindowDriver::read(scanner->window(), kDpi));
    }

    // Waits until the routing window shows the converted scan.
    void waitForRouting()
    {
        frmtwain& routing = window->frmtwainWindow();
        ASSERT_TRUE(QTest::qWaitFor([&routing] { return !routing.previewPicture().isEmpty(); }, 60000))
            << "no scan reached the routing window; messages: " << dialogs.messages().size();
    }

    // Waits until the scan has ended without a picture: the main window is usable again.
    void waitForScanEnd()
    {
        ASSERT_TRUE(QTest::qWaitFor([this] { return window->isEnabled(); }, 60000));
    }

    QStringList filesInFolder() const { return QDir(m_folder.path()).entryList(QDir::Files | QDir::NoDotAndDotDot); }
    QString path(const QString& name) const { return m_folder.filePath(name); }
    // What lies in the scan folder, and any scan file that strayed into the program's folder.
    QStringList scanFiles() const
    {
        return QDir(m_scanFolder.path()).entryList(QDir::Files | QDir::NoDotAndDotDot)
            + QDir(m_folder.path()).entryList({QStringLiteral("scanfiletmp*")}, QDir::Files);
    }

    FakeDialogs dialogs;
    RecordingPrinterSurface printerSurface;
    FakeClipboard clipboard;
    QTemporaryDir m_folder;
    QTemporaryDir m_scanFolder;
    std::unique_ptr<SaneScanner> scanner;
    std::unique_ptr<Form1> window;
};

TEST_F(ScanRoute, a_colour_scan_reaches_the_current_slot_through_the_clipboard)
{
    open();
    startScan();
    waitForRouting();
    frmtwain& routing = window->frmtwainWindow();
    EXPECT_FALSE(window->isEnabled());
    EXPECT_EQ(routing.previewPicture().image.size(), kScanned);

    routing.optZwischenablage()->setChecked(true);
    routing.cmdOk_Click();

    EXPECT_EQ(window->slots[1].source, Form6::kClipboardMarker);
    ASSERT_EQ(window->ImageList1.count(), 1);
    EXPECT_EQ(window->ImageList1.item(1).image.size(), kScanned);
    EXPECT_EQ(window->ImageList2.item(1).image.size(), kScanned.transposed());
    EXPECT_TRUE(window->isEnabled());
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_TRUE(scanFiles().isEmpty()) << scanFiles().join(' ').toStdString();
}

TEST_F(ScanRoute, a_colour_scan_is_saved_and_reaches_the_current_slot_from_its_file)
{
    open();
    startScan();
    waitForRouting();
    frmtwain& routing = window->frmtwainWindow();
    const QString saved = path(QStringLiteral("Gescannt.bmp"));
    dialogs.queueSaveFileName(saved);

    routing.optSpeichern1()->setChecked(true);
    routing.cmdOk_Click();

    EXPECT_EQ(window->slots[1].source, saved);
    ASSERT_EQ(window->ImageList1.count(), 1);
    EXPECT_EQ(window->ImageList1.item(1).image.size(), kScanned);
    EXPECT_TRUE(window->isEnabled());
    EXPECT_EQ(filesInFolder().filter(QStringLiteral(".bmp")), QStringList{QStringLiteral("Gescannt.bmp")});
    EXPECT_TRUE(scanFiles().isEmpty()) << scanFiles().join(' ').toStdString();
}

// Faults of the device end in the program's message with the reason, a cancel without a
// message; neither leaves a temporary file.
TEST_F(ScanRoute, faults_show_the_message_a_cancel_ends_quietly_and_no_temporary_file_is_left)
{
    // Every case ends early, so every case reads slowly (see readingSlowly).
    const std::vector<std::pair<QList<DeviceSetting>, QString>> cases = {
        {{{"read-return-value", QStringLiteral("SANE_STATUS_JAMMED")}},
         QStringLiteral("Im Vorlageneinzug ist Papier gestaut.")},
        {{{"read-return-value", QStringLiteral("SANE_STATUS_COVER_OPEN")}},
         QStringLiteral("Die Abdeckung des Geräts ist offen.")},
        {{{"read-return-value", QStringLiteral("SANE_STATUS_IO_ERROR")}},
         QStringLiteral("Bei der Übertragung vom Gerät ist ein Fehler aufgetreten.")},
        {{}, QStringLiteral("Das Einlesen wurde abgebrochen.")},
    };
    for (const auto& [settings, reason] : cases) {
        SCOPED_TRACE(reason.toStdString());
        dialogs = FakeDialogs();
        open(settings + readingSlowly());
        startScan();
        const bool cancel = settings.isEmpty();
        if (cancel) {
            QProgressBar& progress = *scanner->window().prgFortschritt();
            ASSERT_TRUE(QTest::qWaitFor([&progress] { return progress.value() > 0; }, 30000));
            QTest::mouseClick(scanner->window().cmdAbbruch(), Qt::LeftButton);
        }
        waitForScanEnd();

        std::vector<FakeDialogs::Message> expected;
        if (!cancel)
            expected = {{Dialogs::Icon::Error, QStringLiteral("Fehler"), kNoFile + QLatin1Char('\n') + reason,
                         Dialogs::Buttons::Ok}};
        EXPECT_EQ(dialogs.messages(), expected);
        EXPECT_TRUE(window->isEnabled());
        EXPECT_FALSE(window->frmtwainWindow().isVisible());
        EXPECT_FALSE(window->slots[1].isFilled());
        EXPECT_TRUE(scanFiles().isEmpty()) << scanFiles().join(' ').toStdString();
    }
}

// A driver that hangs or crashes in the middle of a scan (our fake driver): the program shows
// why, is usable again, and the picture composed before is still in its slot.
TEST_F(ScanRoute, a_driver_that_hangs_or_crashes_leaves_the_program_and_the_slot_as_they_were)
{
    ScanHelperSetup setup;
    setup.listingMs = 10000;
    setup.lineMs = 2000;
    setup.cancelMs = 1000;
    setup.killMs = 500;
    open({}, testHelper(setup));
    startScan();
    waitForRouting();
    window->frmtwainWindow().optZwischenablage()->setChecked(true);
    window->frmtwainWindow().cmdOk_Click();
    ASSERT_TRUE(window->slots[1].isFilled());
    const QImage composed = window->ImageList1.item(1).image;

    const std::vector<std::pair<QByteArray, QString>> cases = {
        {"hang-start", QStringLiteral("Das Gerät hat 2 Sekunden lang keine Bilddaten geliefert.")},
        {"crash-read", QStringLiteral("Der Scanner-Treiber ist abgestürzt (")},
    };
    for (const auto& [mode, reason] : cases) {
        SCOPED_TRACE(mode.toStdString());
        const FakeSaneBackendConfig fake(mode);
        ASSERT_TRUE(fake.isValid());
        dialogs = FakeDialogs();
        dialogs.queueAnswer(Dialogs::Answer::Yes); // the scan replaces the current picture
        window->controls().Command9->click();
        ASSERT_TRUE(ScanWindowDriver::waitUntilReady(scanner->window(), 10000));
        ASSERT_TRUE(ScanWindowDriver::read(scanner->window(), kDpi));
        ASSERT_TRUE(QTest::qWaitFor([this] { return window->isEnabled(); }, 10000));

        // The question whether to replace the picture, then the error.
        ASSERT_EQ(dialogs.messages().size(), 2u);
        EXPECT_EQ(dialogs.messages().back().icon, Dialogs::Icon::Error);
        EXPECT_TRUE(dialogs.messages().back().text.startsWith(kNoFile + QLatin1Char('\n') + reason))
            << dialogs.messages().back().text.toStdString();
        EXPECT_FALSE(scanner->window().isVisible());
        EXPECT_FALSE(window->frmtwainWindow().isVisible());
        EXPECT_EQ(window->slots[1].source, Form6::kClipboardMarker);
        EXPECT_EQ(window->ImageList1.item(1).image, composed);
        EXPECT_TRUE(scanFiles().isEmpty()) << scanFiles().join(' ').toStdString();
    }
}

TEST_F(ScanRoute, a_stale_scan_file_is_gone_before_the_scan)
{
    QFile stale(m_scanFolder.filePath(QStringLiteral("scanfiletmp.bmp")));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write(QByteArray(200, 'x'));
    stale.close();
    open();

    window->controls().Command9->click();
    EXPECT_FALSE(QFileInfo::exists(stale.fileName()));
    ASSERT_TRUE(ScanWindowDriver::waitUntilReady(scanner->window()));
    QTest::mouseClick(scanner->window().cmdAbbruch(), Qt::LeftButton);
    waitForScanEnd();

    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_FALSE(window->frmtwainWindow().isVisible());
    EXPECT_FALSE(QFileInfo::exists(stale.fileName()));
}

} // namespace
