// SPDX-License-Identifier: GPL-2.0-or-later
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "Form1Fixture.h"
#include "QtPrinting.h"
#include "platform/scanning/SaneStatusText.h"
#include "sources/Form6.h"
#include "sources/frmtwain.h"

namespace {

using Message = FakeDialogs::Message;

const QString kNoFile
    = QStringLiteral("Ein Fehler beim Einlesen der Datei ist aufgetreten: Es wurde keine Datei erzeugt.");

const QString kWarning
    = QStringLiteral("Hinweis: Das aktuell angezeigte Bild wird durch das eingelesene ersetzt werden.\n"
                     "Das momentane Bild wir nicht gelöscht, sofern es aus einer Datei stammt.\n"
                     "\n"
                     "Bitte beachten: Lesen Sie von einer externen Quelle, wie Kamera, Scanner etc. immer\n"
                     "nur ein einzelnes Bild ein!\n"
                     "Es können vom Programm nur Bilder verarbeitet werden,\n"
                     "die folgende Bedingungen erfüllen:\n"
                     "\n"
                     "1. Das Bild muß im True-Color (24-Bit) eingelesen worden sein.\n"
                     "2. Es darf nicht komprimiert sein.\n"
                     "\n"
                     "Ansonsten kommt es nach dem Einlesen zu einem Fehler.\n"
                     "\n"
                     "TWAIN-Quelle jetzt ansteuern?");

class Scanning : public Form1Fixture {
protected:
    // Path the fake scanner is asked to write in the base fixture; tests compare
    // `scanner.requests` with it, so scans here land directly in `folder()`.
    QString scanFile() const { return folder() + QStringLiteral("/scanfiletmp.bmp"); }
    // Second scan file, beside the first; after any route is taken both files must be gone.
    QString convertedFile() const { return folder() + QStringLiteral("/scanfiletmp2.bmp"); }

    // Scans `picture` and waits until the routing window shows it.
    void scanAndWaitForRouting(const QImage& picture)
    {
        // The click must start a scan at once; on a filled slot a question would come first and
        // the assertion fails early instead of waiting five seconds for nothing.
        c().Command9->click();
        ASSERT_TRUE(scanner.isScanning());
        scanner.deliver(picture);
        frmtwain& routing = window->frmtwainWindow();
        // Delivery reaches the routing window asynchronously, so the test polls for a non-empty
        // preview for up to five seconds rather than checking right after `deliver`.
        ASSERT_TRUE(QTest::qWaitFor([&routing] { return !routing.previewPicture().isEmpty(); }, 5000));
    }

    // A 160 x 120 picture; later tests compare the slot's image size with it to show that this
    // scan, and no other picture, reached the slot.
    const QImage m_scan = numberedPicture(9, QSize(160, 120)).image;
};

// On an empty slot there is no dialog, exactly one request for `scanFile()`, and the main window
// stays disabled until the scan ends, which `scanner.fail({})` does at the end.
TEST_F(Scanning, an_empty_slot_is_scanned_into_without_a_question_while_the_window_is_disabled)
{
    c().Command9->click();

    EXPECT_TRUE(dialogs.messages().empty());
    ASSERT_EQ(scanner.requests, QStringList{scanFile()});
    EXPECT_FALSE(window->isEnabled());
    scanner.fail({});
}

// Answering No asks for nothing and starts nothing; the second click shows that the question comes
// again and that Yes starts exactly one scan.
TEST_F(Scanning, a_filled_slot_asks_first_and_no_keeps_everything)
{
    fillCurrentSlot();
    dialogs.queueAnswer(Dialogs::Answer::No);

    c().Command9->click();

    const std::vector<Message> expected
        = {{Dialogs::Icon::Question, QStringLiteral("Bild einlesen"), kWarning, Dialogs::Buttons::YesNo}};
    EXPECT_EQ(dialogs.messages(), expected);
    EXPECT_TRUE(scanner.requests.isEmpty());
    EXPECT_TRUE(window->isEnabled());

    dialogs.queueAnswer(Dialogs::Answer::Yes);
    c().Command9->click();
    EXPECT_EQ(scanner.requests.size(), 1);
    scanner.fail({});
}

TEST_F(Scanning, the_menu_item_with_ctrl_k_presses_the_button)
{
    EXPECT_EQ(c().Bild_holen->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_K));
    EXPECT_EQ(c().Bild_holen->text(), QStringLiteral("&Bild von Kamera holen"));

    c().Bild_holen->trigger();

    EXPECT_EQ(scanner.requests.size(), 1);
    scanner.fail({});
}

// A scan file left by an earlier, interrupted run must not be taken for the new scan.
TEST_F(Scanning, a_stale_scan_file_is_gone_before_the_scan_starts)
{
    // Leaves a file under the scan name before the click, so a scan that never deletes it would
    // find it already there.
    QFile stale(scanFile());
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("left from an earlier run");
    stale.close();

    c().Command9->click();
    // `fileWasThereAtStart` holds one entry per request; `{false}` proves the stale file was
    // removed before the scanner was asked.
    ASSERT_EQ(scanner.fileWasThereAtStart, QList<bool>{false});
    scanner.fail(QStringLiteral("Das Einlesen wurde abgebrochen."));

    // After the failure no scan file is left and the routing window never appeared.
    EXPECT_FALSE(QFileInfo::exists(scanFile()));
    EXPECT_FALSE(window->frmtwainWindow().isVisible());
}

TEST_F(Scanning, a_scan_the_user_cancelled_closes_quietly_and_enables_the_window)
{
    c().Command9->click();
    ASSERT_FALSE(window->isEnabled());

    // `cancelledScanReason()` is the reason that counts as the user's own cancel, so, unlike other
    // failures, no error message appears.
    scanner.fail(cancelledScanReason());

    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_TRUE(window->isEnabled());
    EXPECT_FALSE(window->frmtwainWindow().isVisible());
}

TEST_F(Scanning, a_scan_without_a_file_shows_the_message_with_the_reason_and_enables_the_window)
{
    // With a reason, the text is `kNoFile`, a newline and the reason; with an empty reason it is
    // `kNoFile` alone, with no trailing newline.
    const std::vector<std::pair<QString, QString>> cases = {
        {QStringLiteral("Im Vorlageneinzug ist Papier gestaut."), kNoFile + "\nIm Vorlageneinzug ist Papier gestaut."},
        {QString(), kNoFile},
    };
    for (const auto& [reason, text] : cases) {
        SCOPED_TRACE(text.toStdString());
        // Each case starts with a fresh set of fake dialogs, so the message from the previous case
        // does not count against this one.
        FakeDialogs fresh;
        dialogs = fresh;
        c().Command9->click();
        ASSERT_FALSE(window->isEnabled());

        scanner.fail(reason);

        const std::vector<Message> expected
            = {{Dialogs::Icon::Error, QStringLiteral("Fehler"), text, Dialogs::Buttons::Ok}};
        EXPECT_EQ(dialogs.messages(), expected);
        EXPECT_TRUE(window->isEnabled());
        EXPECT_FALSE(window->frmtwainWindow().isVisible());
    }
}

TEST_F(Scanning, a_scanned_picture_comes_up_in_the_routing_window_over_the_disabled_main_window)
{
    scanAndWaitForRouting(m_scan);

    frmtwain& routing = window->frmtwainWindow();
    EXPECT_TRUE(routing.isVisible());
    EXPECT_TRUE(routing.isEnabled());
    EXPECT_FALSE(window->isEnabled());
    // The preview keeps the scanned picture's size.
    EXPECT_EQ(routing.previewPicture().image.size(), m_scan.size());
}

TEST_F(Scanning, the_clipboard_route_puts_the_scan_into_the_current_slot)
{
    scanAndWaitForRouting(m_scan);
    frmtwain& routing = window->frmtwainWindow();
    // Choosing the clipboard route and pressing OK puts `Form6::kClipboardMarker`, not a file
    // path, as slot 1's source and adds one picture to `ImageList1`.
    routing.optZwischenablage()->setChecked(true);

    routing.cmdOk_Click();

    EXPECT_EQ(window->slots[1].source, Form6::kClipboardMarker);
    ASSERT_EQ(window->ImageList1.count(), 1);
    EXPECT_EQ(window->ImageList1.item(1).image.size(), m_scan.size());
    EXPECT_TRUE(window->isEnabled());
    EXPECT_FALSE(routing.isVisible());
    EXPECT_FALSE(QFileInfo::exists(scanFile()));
    EXPECT_FALSE(QFileInfo::exists(convertedFile()));
}

TEST_F(Scanning, save_and_use_puts_the_saved_file_into_the_current_slot)
{
    scanAndWaitForRouting(m_scan);
    frmtwain& routing = window->frmtwainWindow();
    const QString saved = folder() + QStringLiteral("/Scan.bmp");
    // Answers the save dialog that the save-and-use route opens; the slot's source then becomes
    // exactly this path.
    dialogs.queueSaveFileName(saved);
    routing.optSpeichern1()->setChecked(true);

    routing.cmdOk_Click();

    EXPECT_EQ(window->slots[1].source, saved);
    ASSERT_EQ(window->ImageList1.count(), 1);
    EXPECT_EQ(window->ImageList1.item(1).image.size(), m_scan.size());
    EXPECT_TRUE(window->isEnabled());
    EXPECT_FALSE(QFileInfo::exists(scanFile()));
    EXPECT_FALSE(QFileInfo::exists(convertedFile()));
}

TEST_F(Scanning, discarding_the_scan_leaves_the_slot_empty_and_enables_the_window)
{
    scanAndWaitForRouting(m_scan);
    frmtwain& routing = window->frmtwainWindow();
    // The discard route leaves the slot empty and adds nothing to `ImageList1`.
    routing.optAbbruch()->setChecked(true);

    routing.cmdOk_Click();

    EXPECT_FALSE(window->slots[1].isFilled());
    EXPECT_EQ(window->ImageList1.count(), 0);
    EXPECT_TRUE(window->isEnabled());
    EXPECT_FALSE(QFileInfo::exists(scanFile()));
}

// An installed program keeps its scan files in a private folder of their own, never beside the
// executable; without such a folder it scans nothing.
class ScanningInstalled : public Scanning {
protected:
    // `folders.scanFolder` must be set before `Scanning::SetUp` opens the window; the order
    // matters because the window takes its folders when it opens.
    void SetUp() override
    {
        ASSERT_TRUE(m_scanFolder.isValid());
        folders.scanFolder = m_scanFolder.path();
        Scanning::SetUp();
    }

    QString inScanFolder(const QString& name) const { return m_scanFolder.filePath(name); }
    // Lists any file named `scanfiletmp*` beside the executable; for an installed program this
    // list must stay empty.
    QStringList scanFilesInProgramFolder() const
    {
        return QDir(folder()).entryList({QStringLiteral("scanfiletmp*")}, QDir::Files);
    }

    // The temporary directory is removed with the fixture, so each test starts with an empty scan
    // folder.
    QTemporaryDir m_scanFolder;
};

TEST_F(ScanningInstalled, the_scan_files_lie_in_the_scan_folder_and_are_gone_afterwards)
{
    QFile stale(inScanFolder(QStringLiteral("scanfiletmp.bmp")));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("left from an earlier run");
    stale.close();

    // The stale file lies in the scan folder this time, so the deletion checked below must happen
    // there too.
    scanAndWaitForRouting(m_scan);

    EXPECT_EQ(scanner.requests, QStringList{inScanFolder(QStringLiteral("scanfiletmp.bmp"))});
    EXPECT_EQ(scanner.fileWasThereAtStart, QList<bool>{false});
    frmtwain& routing = window->frmtwainWindow();
    // While the routing window is open, the converted file exists in the scan folder, not beside
    // the executable.
    EXPECT_EQ(routing.convertedPath(), inScanFolder(QStringLiteral("scanfiletmp2.bmp")));
    EXPECT_TRUE(QFileInfo::exists(routing.convertedPath()));
    EXPECT_TRUE(scanFilesInProgramFolder().isEmpty());

    routing.optZwischenablage()->setChecked(true);
    routing.cmdOk_Click();

    EXPECT_EQ(window->ImageList1.item(1).image.size(), m_scan.size());
    // After routing, the scan folder holds nothing.
    EXPECT_TRUE(QDir(m_scanFolder.path()).isEmpty());
    EXPECT_TRUE(scanFilesInProgramFolder().isEmpty());
}

TEST_F(ScanningInstalled, without_a_scan_folder_nothing_is_scanned_and_the_message_says_why)
{
    // The window is recreated so that it opens with the cleared scan folder.
    folders.scanFolder.clear();
    window.reset();
    open();

    c().Command9->click();

    EXPECT_TRUE(scanner.requests.isEmpty());
    // The reason is appended to `kNoFile` after a newline, as for any failed scan.
    const std::vector<Message> expected = {{Dialogs::Icon::Error, QStringLiteral("Fehler"),
                                            kNoFile
                                                + "\nFür das eingelesene Bild konnte kein vorläufiger Ordner "
                                                  "angelegt werden.",
                                            Dialogs::Buttons::Ok}};
    EXPECT_EQ(dialogs.messages(), expected);
    EXPECT_TRUE(window->isEnabled());
    // Without a scan folder, nothing falls back to the program's own folder.
    EXPECT_TRUE(scanFilesInProgramFolder().isEmpty());
}

} // namespace
