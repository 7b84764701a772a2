// SPDX-License-Identifier: GPL-2.0-or-later
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QTest>

#include <csignal>

#include <atomic>
#include <chrono>
#include <cmath>
#include <limits>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Form1Fixture.h"
#include "app/TerminationSignals.h"
#include "core/layout/PrintFormat.h"
#include "core/settings/SettingsRecord.h"
#include "platform/base/ProgramFolders.h"

using namespace PrintFormat;

namespace {

// `SetUp` lets the base fixture start the window once, so the first start creates the settings
// file, then drops the window; each test writes its own bytes and calls `open()` itself.
class SettingsFile : public Form1Fixture {
protected:
    void SetUp() override
    {
        Form1Fixture::SetUp();
        ASSERT_TRUE(QFile::exists(settingsFile())) << "the first start creates the file";
        window.reset();
    }

    // `Truncate` keeps a shorter write from leaving old bytes behind; the file closes when it goes
    // out of scope, before the test opens the window.
    void writeFile(const QByteArray& bytes)
    {
        QFile file(settingsFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    // Uses `EXPECT` rather than `ASSERT` because gtest's `ASSERT` macros only work in functions
    // returning void.
    SettingsRecord readFile()
    {
        QFile file(settingsFile());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return SettingsCodec::read(file).record;
    }

    // A record with a distinct number in each place field, so the restore test can check each one
    // back.
    static SettingsRecord placedRecord()
    {
        SettingsRecord record;
        record.left = 1500;
        record.top = 1200;
        record.width = 9000;
        record.height = 7500;
        return record;
    }

    // The window must overlap the screen's available area and be at least 7155 x 7185 twips.
    void expectWindowOnScreen()
    {
        const QRect place = window->geometry();
        EXPECT_TRUE(window->screen()->availableGeometry().intersects(place));
        EXPECT_GE(window->windowTwips().width, 7155);
        EXPECT_GE(window->windowTwips().height, 7185);
    }
};

// The first start writes a 44-byte record: 7155 x 7800 twips, with every flag and format byte
// zero.
TEST_F(SettingsFile, first_start_writes_the_window_and_the_design_state)
{
    const SettingsRecord record = readFile();
    EXPECT_EQ(QFile(settingsFile()).size(), 44);
    EXPECT_DOUBLE_EQ(record.width, 7155);
    EXPECT_DOUBLE_EQ(record.height, 7800);
    EXPECT_EQ(record.keepAspect + record.cutMarks + record.rotate, 0);
    for (std::uint8_t format : record.formats)
        EXPECT_EQ(format, 0);
}

TEST_F(SettingsFile, restores_place_size_and_options_into_slot_one)
{
    SettingsRecord record = placedRecord();
    record.keepAspect = 1;
    record.rotate = 1;
    // Format bytes are indexed by format number minus one; 255 marks the chosen format.
    record.formats[std::size_t(k10x15 - 1)] = 255;
    writeFile(SettingsCodec::encode(record));

    open();
    const TwipsRect place = window->windowTwips();
    EXPECT_DOUBLE_EQ(place.left, 1500);
    EXPECT_DOUBLE_EQ(place.top, 1200);
    EXPECT_DOUBLE_EQ(place.width, 9000);
    EXPECT_DOUBLE_EQ(place.height, 7500);
    EXPECT_TRUE(option(k10x15).isChecked());
    EXPECT_EQ(window->slots[1].chosenFormat(), k10x15);
    EXPECT_EQ(window->slots[1].keepAspect, 1);
    EXPECT_EQ(window->slots[1].rotate, 1);
    EXPECT_EQ(window->slots[1].cutMarks, 0);
}

// A 7 in the first byte (`k9x9`) is taken as chosen and stored in the slot as 255.
TEST_F(SettingsFile, any_non_zero_format_byte_chooses_its_option)
{
    SettingsRecord record = placedRecord();
    record.formats[0] = 7;
    writeFile(SettingsCodec::encode(record));
    open();
    EXPECT_TRUE(option(k9x9).isChecked());
    EXPECT_EQ(window->slots[1].formats[0], 255);
}

// A stored height of 5000 gives the height 7800.
TEST_F(SettingsFile, a_stored_height_below_the_minimum_gives_7800)
{
    SettingsRecord record = placedRecord();
    record.height = 5000;
    writeFile(SettingsCodec::encode(record));
    open();
    EXPECT_DOUBLE_EQ(window->windowTwips().height, 7800);
}

// Each case must still give a window on screen. The 34-byte prefix keeps the cut-mark flag but not
// the `k9x13` byte; NaN and huge numbers lose the place but keep both options; a far-off place is
// brought back with default options.
TEST_F(SettingsFile, a_broken_file_leaves_a_usable_window_and_keeps_readable_options)
{
    SettingsRecord garbage = placedRecord();
    garbage.left = std::numeric_limits<double>::quiet_NaN();
    garbage.width = 1e300;
    garbage.cutMarks = 1;
    garbage.formats[std::size_t(k9x13 - 1)] = 255;
    struct Case {
        const char* name;
        QByteArray bytes;
        bool cutMarks;
        bool nineByThirteen;
    };
    const Case cases[] = {
        {"empty", QByteArray(), false, false},
        {"short", SettingsCodec::encode(garbage).left(34), true, false},
        {"nan_and_huge", SettingsCodec::encode(garbage), true, true},
        {"far_off_screen",
         [] {
             SettingsRecord r = placedRecord();
             r.left = 900000;
             r.top = -900000;
             return SettingsCodec::encode(r);
         }(),
         false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(c.bytes);
        open();
        expectWindowOnScreen();
        EXPECT_EQ(this->c().Check2->isChecked(), c.cutMarks);
        EXPECT_EQ(option(k9x13).isChecked(), c.nineByThirteen);
        // The window is dropped so the next case opens with its own bytes.
        window.reset();
    }
}

// A window as large as the stored numbers would take gigabytes for its backing store.
TEST_F(SettingsFile, a_place_larger_than_the_screen_is_fitted_to_it_and_the_options_stay)
{
    SettingsRecord record = placedRecord();
    record.width = 999999;
    record.height = 999999;
    record.cutMarks = 1;
    record.formats[std::size_t(k10x15 - 1)] = 255;
    writeFile(SettingsCodec::encode(record));

    open();

    // The window with the frame the window system draws around it fills the screen's free area.
    const QRect area = window->screen()->availableGeometry();
    // `frameGeometry` includes the frame the window system draws; equal sizes show the window was
    // fitted to the free area, not merely placed inside it.
    EXPECT_TRUE(area.contains(window->frameGeometry()))
        << window->frameGeometry().width() << " x " << window->frameGeometry().height();
    EXPECT_EQ(window->frameGeometry().size(), area.size());
    EXPECT_TRUE(c().Check2->isChecked());
    EXPECT_TRUE(option(k10x15).isChecked());
}

TEST_F(SettingsFile, closing_with_ctrl_q_rewrites_the_record_from_the_controls)
{
    // The Ctrl+Q action writes the record from the current controls: the cut-mark flag, the chosen
    // format and the window width.
    open();
    fillWithFormat(k13x13);
    c().Check2->click();
    c().programm_Beenden->trigger();

    const SettingsRecord record = readFile();
    EXPECT_EQ(record.cutMarks, 1);
    EXPECT_EQ(record.formats[std::size_t(k13x13 - 1)], 255);
    EXPECT_DOUBLE_EQ(record.width, window->windowTwips().width);
}

// SIGTERM and SIGHUP end the program as "Programm beenden" does: the settings are written while
// the main window is usable; while another window has it disabled, the program ends without.
TEST_F(SettingsFile, the_system_ending_the_program_writes_the_record_as_ctrl_q_unless_disabled)
{
    // Both signals write the record while the window is enabled; SIGTERM on a disabled window
    // writes nothing.
    const struct {
        int signal;
        bool enabled;
    } rows[] = {{SIGTERM, true}, {SIGHUP, true}, {SIGTERM, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << "signal " << row.signal << (row.enabled ? " enabled" : " disabled"));
        open();
        fillWithFormat(k13x13);
        // The file is removed first, so its existence afterwards shows whether a write happened.
        ASSERT_TRUE(QFile::remove(settingsFile()));
        window->setEnabled(row.enabled);
        int ends = 0;
        // The callback counts its runs and ends the window for the system; `termination` lives
        // only for this loop pass.
        const TerminationSignals termination([&] {
            ++ends;
            window->endForSystem();
        });

        // Right after `raise`, the callback has not run; it comes later from the event loop, for
        // which the test waits up to five seconds.
        ASSERT_EQ(::raise(row.signal), 0);
        EXPECT_EQ(ends, 0) << "nothing runs inside the signal handler";
        ASSERT_TRUE(QTest::qWaitFor([&ends] { return ends > 0; }, 5000));

        EXPECT_EQ(ends, 1);
        // The file reappears only in the enabled rows.
        EXPECT_EQ(QFile::exists(settingsFile()), row.enabled);
        if (row.enabled) {
            EXPECT_EQ(readFile().formats[std::size_t(k13x13 - 1)], 255);
            EXPECT_FALSE(window->isVisible());
        }
    }
}

TEST_F(SettingsFile, bytes_after_the_record_survive_closing)
{
    // Bytes after the 44-byte record are kept when the record is rewritten on close.
    writeFile(SettingsCodec::encode(placedRecord()) + QByteArray("tail"));
    open();
    window->close();
    QFile file(settingsFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().mid(44), QByteArray("tail"));
}

TEST_F(SettingsFile, a_settings_file_that_cannot_be_opened_neither_stops_start_nor_close)
{
    // A folder in the file's place cannot be read or written, whoever runs the tests.
    QFile::remove(settingsFile());
    // A directory under the settings file's name.
    ASSERT_TRUE(QDir(folder()).mkdir(ProgramFolders::kSettingsFileName));
    open();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isEnabled());
    // Start falls back to the default width of 7155 twips.
    EXPECT_DOUBLE_EQ(window->windowTwips().width, 7155);
    fillWithFormat(k9x9);
    window->close();
    EXPECT_FALSE(window->isVisible());
    // Closing reports the failure as exactly one warning that names the path.
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].icon, Dialogs::Icon::Warning);
    EXPECT_EQ(dialogs.messages()[0].text,
              QStringLiteral("Die Einstellungen können nicht in der Datei „%1“ gespeichert werden. "
                             "An dieser Stelle steht ein Ordner.")
                  .arg(settingsFile()));
}

// A changed inode shows that a new file took the name. Listing hidden files too shows that no
// temporary file is left beside it.
TEST_F(SettingsFile, the_record_replaces_the_file_whole_and_leaves_no_temporary_file)
{
    writeFile(SettingsCodec::encode(placedRecord()) + QByteArray("tail"));
    const QByteArray name = QFile::encodeName(settingsFile());
    struct stat before { };
    ASSERT_EQ(::stat(name.constData(), &before), 0);
    open();
    c().Check2->click();
    window->close();

    struct stat after { };
    ASSERT_EQ(::stat(name.constData(), &after), 0);
    EXPECT_NE(after.st_ino, before.st_ino) << "a new file took the name, the old one was not written over";
    EXPECT_EQ(readFile().cutMarks, 1);
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Kaleoform V2.1.ini")});
    EXPECT_TRUE(dialogs.messages().empty());
}

// Opening a FIFO for reading waits for a writer. Should the start wait, one comes after five
// seconds with a record of another width, which the window must then not take.
TEST_F(SettingsFile, a_fifo_in_place_of_the_file_is_no_settings_and_the_start_does_not_wait)
{
    QFile::remove(settingsFile());
    const QByteArray fifo = QFile::encodeName(settingsFile());
    // A FIFO under the settings name, so that opening it for reading would block until a writer
    // comes.
    ASSERT_EQ(mkfifo(fifo.constData(), 0600), 0);
    // Set once `open()` returns; the writer thread stops waiting then, or after five seconds at
    // most.
    std::atomic<bool> started = false;
    std::thread writer([&] {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!started && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // Succeeds only while a reader waits; never blocks.
        const int descriptor = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK);
        // Per POSIX, a non-blocking open for writing fails when no reader has the FIFO open, so
        // nothing is written once the start has finished.
        if (descriptor >= 0) {
            const QByteArray record = SettingsCodec::encode(placedRecord());
            EXPECT_EQ(::write(descriptor, record.constData(), size_t(record.size())), record.size());
            ::close(descriptor);
        }
    });
    open();
    started = true;
    writer.join();

    EXPECT_TRUE(window->isVisible());
    // The width stays at the default 7155, not the writer's 9000.
    EXPECT_DOUBLE_EQ(window->windowTwips().width, 7155);
    window->close();
    EXPECT_FALSE(window->isVisible());
}

} // namespace

// An installed program keeps its settings in the user's configuration folder, which may not
// exist at the first start; the program's own folder is left alone.
class SettingsFolder : public Form1Fixture {
protected:
    // Both folders are set before the base `SetUp` opens the window; the settings folder is nested
    // and does not exist yet.
    void SetUp() override
    {
        folders.programFolder = folder() + QStringLiteral("/bin");
        folders.settingsFolder = folder() + QStringLiteral("/home/.config/Kaleoform");
        Form1Fixture::SetUp();
    }
};

// A file in place of the configuration folder: the settings file can be neither read nor
// written; the user hears it once, however often the program tries.
TEST_F(Form1Fixture, settings_that_cannot_be_kept_are_told_once_per_run_with_place_and_reason)
{
    // This test uses the base fixture, so it closes and drops the window that fixture opened, then
    // makes `config` a plain file that sits in the settings folder's path.
    window->close();
    window.reset();
    const QString blocked = folder() + QStringLiteral("/config");
    ASSERT_TRUE(QFile(blocked).open(QIODevice::WriteOnly));
    folders.settingsFolder = blocked + QStringLiteral("/Kaleoform");
    dialogs = FakeDialogs();
    open();
    // Changing a control and closing makes the program try to write again; only one message may
    // result.
    c().Check2->click();
    window->close();

    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text,
              QStringLiteral("Die Einstellungen können nicht in der Datei „%1/Kaleoform V2.1.ini“ gespeichert werden. "
                             "Ein Teil des Pfades ist kein Ordner.")
                  .arg(folders.settingsFolder));
}

TEST_F(SettingsFolder, the_file_lives_in_the_settings_folder_and_is_read_back_from_there)
{
    // The settings file is `kSettingsFileName` inside the settings folder.
    const QString settings = folders.settingsFolder + QLatin1Char('/') + ProgramFolders::kSettingsFileName;
    EXPECT_EQ(window->settingsPath(), settings);
    EXPECT_EQ(QFile(settings).size(), 44);
    EXPECT_FALSE(QFile::exists(settingsFile()));
    // Neither the file beside the program nor the program folder itself is created.
    EXPECT_FALSE(QDir(folders.programFolder).exists());

    c().Check2->click();
    window->close();
    // Reopening reads the cut-mark flag back from the settings folder.
    open();
    EXPECT_TRUE(c().Check2->isChecked());
}
