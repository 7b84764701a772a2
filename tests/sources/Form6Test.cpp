// SPDX-License-Identifier: GPL-2.0-or-later
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

#include <sys/stat.h>
#include <unistd.h>

#include "FakeClipboard.h"
#include "FakeDialogs.h"
#include "FakeMainWindowLink.h"
#include "HostileBitmaps.h"
#include "QtPrinting.h"
#include "TestPictures.h"
#include "platform/base/FileSystemNames.h"
#include "sources/DirectoryList.h"
#include "sources/DriveList.h"
#include "sources/FileList.h"
#include "sources/Form6.h"

namespace {

// Drives the open dialog Form6 through its widgets with fake neighbours: a main-window link that
// records calls, a dialog recorder and a clipboard, over a temporary folder filled in SetUp. A
// choice in File1 sets dateiname. cmdÖffnen_Click decodes that file, or the clipboard when
// dateiname holds kClipboardMarker, into picEndbild, hides the dialog and calls enable, show and
// then datei_öffnen or Einfügen on the link. A failure instead adds one error message and leaves
// the dialog open. Most tests first call showLikeTheMainWindow so that only the dialog's own calls
// are recorded. Form6DrivesTest also replaces the volume source so that tests can add and remove
// volumes.
const QString kWrongFormat = QStringLiteral("Falsches Dateiformat. Die Datei ist möglicherweise beschädigt.");
const QString kSubfolder = QStringLiteral("Ordner für Bilder");
// The sequence every successful open and every way of closing must produce: the main window
// enabled, shown, and only then told to take the file.
const QStringList kClosingCalls = {QStringLiteral("enable"), QStringLiteral("show"), QStringLiteral("datei_öffnen")};

// A folder of pictures and other files, and the dialog opened on it with fake neighbours.
class Form6Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // Extensions are written in mixed case on purpose, so the listing and opening tests cover
        // case-insensitive matching.
        ASSERT_TRUE(TestPictures::write(TestPictures::noise(QSize(300, 200)), path("photo.jpg"), "jpeg"));
        ASSERT_TRUE(TestPictures::write(m_scan, path("scan.BMP"), "bmp"));
        ASSERT_TRUE(TestPictures::write(TestPictures::halves(QSize(20, 60)), path("UPPER.JPG"), "jpeg"));
        ASSERT_TRUE(TestPictures::write(m_scan, path("bild.png"), "png"));
        ASSERT_TRUE(TestPictures::write(m_scan, path("foto.JPEG"), "jpeg"));
        // A hidden file with a picture extension, which the listing test expects to be left out.
        ASSERT_TRUE(TestPictures::write(m_scan, path(".versteckt.jpg"), "jpeg"));
        writeFile(path("notiz.txt"), "Kein Bild");
        // The name ends in .jpg, so it is listed, but its 30 bytes are what the error and preview
        // tests expect to fail to decode.
        writeFile(path("Broken.jpg"), QByteArray("\xff\xd8\xff\xe0 nothing of a JPEG follows", 30));
        ASSERT_TRUE(QDir(m_dir.path()).mkdir(kSubfolder));
        // The only picture in the subfolder, so a listing of exactly one name proves that the file
        // list followed the folder change.
        ASSERT_TRUE(TestPictures::write(m_scan, path(kSubfolder + QStringLiteral("/innen.bmp")), "bmp"));

        // Built only after the files exist, because its lists are read at construction; tests that
        // add files later call refresh or build the form again.
        form = std::make_unique<Form6>(link, dialogs, clipboard, m_dir.path());
        // Must follow every construction, since the link reads dateiname, picEndbild and
        // visibility from the watched form when it is handed the file.
        link.watch(*form);
    }

    QString path(const QString& name) const { return m_dir.filePath(name); }

    static void writeFile(const QString& name, const QByteArray& bytes)
    {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // What the main window's "Öffnen" does before the user chooses.
    void showLikeTheMainWindow()
    {
        form->show();
        form->setEnabled(true);
        form->dateiname = form->selectedPath();
        // The main window is disabled and the record cleared, so each test sees only the calls the
        // dialog itself makes.
        link.setMainWindowEnabled(false);
        link.calls.clear();
    }

    // A user's click on a file in the file list.
    void choose(const QString& name)
    {
        // Exactly one match is required, so a misspelt name fails the test instead of silently
        // choosing nothing.
        const QList<QListWidgetItem*> items = form->File1()->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << name.toStdString();
        // Setting the current item, with no mouse event, is enough to count as a choice.
        form->File1()->setCurrentItem(items.first());
    }

    // A user's click with the mouse on a file in the file list.
    void click(const QString& name)
    {
        const QList<QListWidgetItem*> items = form->File1()->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << name.toStdString();
        // Mouse events go to the list's viewport, so the item's centre is taken in viewport
        // coordinates.
        const QPoint centre = form->File1()->visualItemRect(items.first()).center();
        QTest::mouseClick(form->File1()->viewport(), Qt::LeftButton, {}, centre);
    }

    QStringList listed() const
    {
        QStringList names;
        for (int i = 0; i < form->File1()->count(); ++i)
            names << form->File1()->item(i)->text();
        return names;
    }

    // The scan is saved as BMP, PNG and JPEG; only the lossless BMP result is compared pixel for
    // pixel.
    const QImage m_scan = TestPictures::noise(QSize(40, 30), 2);
    QTemporaryDir m_dir;
    FakeMainWindowLink link;
    FakeDialogs dialogs;
    FakeClipboard clipboard;
    std::unique_ptr<Form6> form;
};

TEST_F(Form6Test, starts_in_its_folder_with_german_captions_and_open_disabled)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Datei öffnen..."));
    EXPECT_EQ(form->size(), QSize(620, 460));
    for (const char* name :
         {"File1", "Drive1", "Dir1", "chkVorschau", "picVorschau", "imgVorschau", "cmdÖffnen", "cmdAbbruch"})
        EXPECT_TRUE(form->findChild<QWidget*>(QString::fromUtf8(name))) << name;
    EXPECT_EQ(form->chkVorschau()->text(), QStringLiteral("Vorschau anzeigen"));
    EXPECT_FALSE(form->chkVorschau()->isChecked());
    EXPECT_EQ(form->cmdÖffnen()->text(), QStringLiteral("Öffnen"));
    EXPECT_FALSE(form->cmdÖffnen()->isEnabled());
    EXPECT_TRUE(form->cmdÖffnen()->isDefault());
    EXPECT_EQ(form->cmdAbbruch()->text(), QStringLiteral("Abbrechen"));
    EXPECT_EQ(form->File1()->pattern(),
              QStringLiteral("*.gif;*.emf;*.wmf;*.bmp;*.jpg;*.jpeg;*.jpe;*.png;*.tif;*.tiff;*.webp;*.heic;*.heif"));
    EXPECT_EQ(form->Dir1()->path(), QDir::cleanPath(m_dir.path()));
    EXPECT_EQ(form->File1()->path(), form->Dir1()->path());
    // The chosen drive must be a leading part of the start folder, that is, the root of the volume
    // that holds it.
    EXPECT_TRUE(m_dir.path().startsWith(form->Drive1()->drive())) << form->Drive1()->drive().toStdString();
    EXPECT_TRUE(form->dateiname.isEmpty());
}

// Disabling the main window, as it does while the dialog is open, must not disable the dialog.
TEST_F(Form6Test, stays_above_the_main_window_without_being_disabled_with_it)
{
    QWidget mainWindow;
    mainWindow.show();
    // Given the main window as parent, the dialog gets it as its transient parent, which keeps it
    // above that window.
    Form6 owned(link, dialogs, clipboard, m_dir.path(), &mainWindow);
    owned.show();
    owned.setEnabled(true);

    mainWindow.setEnabled(false);

    EXPECT_TRUE(owned.isEnabled());
    ASSERT_TRUE(owned.windowHandle());
    EXPECT_EQ(owned.windowHandle()->transientParent(), mainWindow.windowHandle());
}

TEST_F(Form6Test, lists_the_picture_files_whatever_the_case_of_their_extension)
{
    // Sorted without regard to case (bild before Broken); the hidden file, the text file and the
    // subfolder are absent.
    EXPECT_EQ(listed(), (QStringList{"bild.png", "Broken.jpg", "foto.JPEG", "photo.jpg", "scan.BMP", "UPPER.JPG"}));
}

TEST_F(Form6Test, a_click_on_a_file_without_preview_only_enables_open_and_sets_the_name)
{
    showLikeTheMainWindow();

    choose(QStringLiteral("photo.jpg"));

    EXPECT_TRUE(form->cmdÖffnen()->isEnabled());
    EXPECT_EQ(form->dateiname, path("photo.jpg"));
    EXPECT_TRUE(form->previewPicture().isEmpty());
    EXPECT_TRUE(form->imgVorschau()->pixmap().isNull());
    // Choosing a file only prepares the name; the main window is not involved until the file is
    // opened.
    EXPECT_TRUE(link.calls.isEmpty());
}

TEST_F(Form6Test, opening_a_small_picture_hands_over_every_pixel_and_calls_datei_oeffnen_once)
{
    showLikeTheMainWindow();
    choose(QStringLiteral("scan.BMP"));

    form->cmdÖffnen()->click();

    EXPECT_EQ(link.calls, kClosingCalls);
    EXPECT_EQ(link.dateinameSeen, path("scan.BMP"));
    EXPECT_FALSE(link.dialogVisibleSeen);
    EXPECT_TRUE(link.mainWindowEnabled);
    // The BMP is lossless, so the handed-over image must equal the written one exactly.
    EXPECT_EQ(form->picEndbild.image, m_scan);
    // The physical size assumes 96 dots per inch in hundredths of a millimetre: 40 × 2540 / 96 ≈
    // 1058.3.
    EXPECT_DOUBLE_EQ(form->picEndbild.himetric.width(), 40 * 2540.0 / 96);
    EXPECT_TRUE(dialogs.messages().empty());
    // Hidden, not unloaded: the next "Öffnen" finds the same folder and choice.
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->File1()->fileName(), QStringLiteral("scan.BMP"));
}

// Under an allocation limit too small for the whole photo, it only opens when it is decoded
// reduced. The path comes by program, as the scan routing hands it over.
TEST_F(Form6Test, a_large_photo_is_decoded_reduced_to_1200_pixels)
{
    ASSERT_TRUE(TestPictures::write(TestPictures::halves(QSize(4000, 3000)), path("gross.jpg"), "jpeg"));
    // The global limit is saved and put back right after the call, before any ASSERT could end the
    // test and leave the lower limit in place for later tests.
    const int previousLimit = QImageReader::allocationLimit();
    // 4000 × 3000 pixels at 4 bytes each is 48,000,000 bytes, about 46 MiB, which is more than the
    // 20 allowed.
    QImageReader::setAllocationLimit(20); // megabytes; the whole photo needs 46
    form->setEnabled(true);
    form->dateiname = path("gross.jpg");

    form->cmdÖffnen_Click();
    QImageReader::setAllocationLimit(previousLimit);

    EXPECT_EQ(link.calls, kClosingCalls);
    // The 4:3 shape is kept: 4000 × 3000 reduced to a width of 1200 gives a height of 900.
    ASSERT_EQ(form->picEndbild.image.size(), QSize(1200, 900));
    // Nothing cut off at the edges: the last column is still the blue half.
    const QColor lastColumn = form->picEndbild.image.pixelColor(1199, 450);
    EXPECT_GT(lastColumn.blue(), 200);
    EXPECT_LT(lastColumn.red(), 40);
}

// Today's photo files open through the same open step: prepared, handed over, or refused with
// the dialog's error when damaged. The path comes by program, as the scan routing hands it over.
TEST_F(Form6Test, todays_picture_files_open_and_damaged_ones_give_the_error)
{
    const struct {
        const char* name;
        const char* format;
    } kinds[] = {{"foto.jpe", "jpeg"}, {"bild.PNG", "png"},       {"scan.tif", "tiff"}, {"scan.TIFF", "tiff"},
                 {"web.webp", "webp"}, {"IMG_0001.HEIC", "heif"}, {"bild.heif", "heif"}};
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        const QString name = QString::fromLatin1(kind.name);
        const QByteArray bytes = TestPictures::encode(TestPictures::halves(QSize(60, 20)), kind.format);
        ASSERT_TRUE(TestPictures::writeBytes(path(name), bytes));
        // The damaged twin keeps only the first half of the same encoded bytes, so the file is cut
        // off partway through its data.
        ASSERT_TRUE(TestPictures::writeBytes(path("kaputt-" + name), bytes.left(bytes.size() / 2)));
        link.calls.clear();
        // The message count is taken before each pair, so exactly one new error per damaged file
        // can be checked.
        const std::size_t messagesBefore = dialogs.messages().size();

        form->setEnabled(true);
        form->dateiname = path(name);
        form->cmdÖffnen_Click();
        EXPECT_EQ(link.calls, kClosingCalls);
        ASSERT_EQ(form->picEndbild.image.size(), QSize(60, 20));
        // A tolerance of 40 allows for lossy formats, which do not give back pure red and blue.
        EXPECT_TRUE(TestPictures::colourNear(form->picEndbild.image.pixelColor(10, 10), Qt::red, 40));
        EXPECT_TRUE(TestPictures::colourNear(form->picEndbild.image.pixelColor(50, 10), Qt::blue, 40));

        link.calls.clear();
        form->dateiname = path("kaputt-" + name);
        form->cmdÖffnen_Click();
        // The damaged file must not reach the main window at all: no enable, show or datei_öffnen.
        EXPECT_TRUE(link.calls.isEmpty());
        ASSERT_EQ(dialogs.messages().size(), messagesBefore + 1);
        const FakeDialogs::Message& error = dialogs.messages().back();
        EXPECT_EQ(error.icon, Dialogs::Icon::Error);
        EXPECT_EQ(error.title, QStringLiteral("Fehler"));
        EXPECT_TRUE(error.text.startsWith(kWrongFormat + '\n')) << error.text.toStdString();
    }
}

TEST_F(Form6Test, a_double_click_on_a_file_opens_it)
{
    showLikeTheMainWindow();
    QListWidgetItem* item = form->File1()->findItems(QStringLiteral("UPPER.JPG"), Qt::MatchExactly).value(0);
    ASSERT_TRUE(item);
    const QPoint centre = form->File1()->visualItemRect(item).center();

    click(QStringLiteral("UPPER.JPG"));
    // The press before the double click mirrors a real double click, whose first press selects the
    // item.
    QTest::mouseDClick(form->File1()->viewport(), Qt::LeftButton, {}, centre);

    EXPECT_EQ(link.calls, kClosingCalls);
    EXPECT_EQ(link.dateinameSeen, path("UPPER.JPG"));
    // UPPER.JPG was written as 20 × 60, so the handed-over size shows which file was opened.
    EXPECT_EQ(form->picEndbild.image.size(), QSize(20, 60));
}

TEST_F(Form6Test, an_unreadable_file_shows_the_error_and_leaves_dialog_and_picture_as_they_were)
{
    showLikeTheMainWindow();
    choose(QStringLiteral("scan.BMP"));
    // A first successful open fills picEndbild with the scan, so the failure that follows can be
    // shown to leave it untouched.
    form->cmdÖffnen()->click();
    showLikeTheMainWindow();

    choose(QStringLiteral("Broken.jpg"));
    form->cmdÖffnen()->click();

    ASSERT_EQ(dialogs.messages().size(), 1u);
    const FakeDialogs::Message& shown = dialogs.messages()[0];
    EXPECT_EQ(shown.icon, Dialogs::Icon::Error);
    EXPECT_EQ(shown.title, QStringLiteral("Fehler"));
    EXPECT_EQ(shown.buttons, Dialogs::Buttons::Ok);
    // The first line is the same sentence for every failure; the second names the file in German
    // quotation marks.
    EXPECT_EQ(shown.text.section('\n', 0, 0), kWrongFormat);
    EXPECT_TRUE(shown.text.section('\n', 1).contains(QStringLiteral("„Broken.jpg“"))) << shown.text.toStdString();
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->isEnabled());
    EXPECT_TRUE(link.calls.isEmpty());
    EXPECT_FALSE(link.mainWindowEnabled);
    // The failed load left the earlier picture in place instead of replacing it with an empty one.
    EXPECT_EQ(form->picEndbild.image, m_scan);
}

// Below the one sentence for every failure the user learns what is wrong with this file.
TEST_F(Form6Test, the_error_gives_the_loaders_reason_on_a_second_line)
{
    // An uncompressed 24-bit BMP of the scan; only its first half is used, to give an incomplete
    // file.
    const QByteArray whole = HostileBitmaps::uncompressedBmp(m_scan, 24, false);
    const struct {
        const char* name;
        QByteArray bytes;
        QString reason;
    } cases[] = {
        {"riesig.gif", HostileBitmaps::gifClaiming(QSize(6000, 6000)),
         QStringLiteral("Das Bild „riesig.gif“ ist zu groß (6000 × 6000 Bildpunkte).")},
        {"halb.bmp", whole.left(whole.size() / 2), QStringLiteral("Das Bild „halb.bmp“ ist unvollständig.")},
        {"bild.gif", QByteArray("%PDF-1.4"),
         QStringLiteral(
             "Die Datei „bild.gif“ ist kein Bild im Format BMP, GIF, JPEG, PNG, TIFF, WebP, HEIF, WMF oder EMF.")},
    };
    // Each file is written with raw bytes, so the contents do not have to match the name's
    // extension.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(path(c.name), c.bytes);
        showLikeTheMainWindow();
        form->dateiname = path(c.name);
        form->cmdÖffnen_Click();

        ASSERT_FALSE(dialogs.messages().empty());
        // The whole text must be the fixed sentence, a newline, and the reason the loader gave for
        // this file.
        EXPECT_EQ(dialogs.messages().back().text, kWrongFormat + '\n' + c.reason);
        EXPECT_TRUE(link.calls.isEmpty());
    }
}

// The three ways a user can leave the dialog, each of which must end like a cancel.
enum class CloseBy { Abbrechen, Escape, CloseBox };

class Form6ClosingTest : public Form6Test, public ::testing::WithParamInterface<CloseBy> { };

TEST_P(Form6ClosingTest, closing_calls_datei_oeffnen_with_no_name_and_forgets_the_dialog_state)
{
    showLikeTheMainWindow();
    // Folder, preview and choice are all changed first, so the checks below show that closing puts
    // every one of them back.
    ASSERT_TRUE(form->Dir1()->setPath(path(kSubfolder)));
    form->chkVorschau()->setChecked(true);
    choose(QStringLiteral("innen.bmp"));
    ASSERT_FALSE(form->previewPicture().isEmpty());

    switch (GetParam()) {
    case CloseBy::Abbrechen:
        form->cmdAbbruch()->click();
        break;
    case CloseBy::Escape:
        // Escape goes to the dialog itself, not to one of its buttons.
        QTest::keyClick(form.get(), Qt::Key_Escape);
        break;
    case CloseBy::CloseBox:
        // close() sends the window a close event, which is what the title-bar close box does.
        form->close();
        break;
    }

    EXPECT_EQ(link.calls, kClosingCalls);
    // Closing still calls datei_öffnen, but with an empty name, which tells the main window that
    // nothing was chosen.
    EXPECT_TRUE(link.dateinameSeen.isEmpty());
    EXPECT_FALSE(link.dialogVisibleSeen);
    EXPECT_TRUE(link.mainWindowEnabled);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(form->dateiname.isEmpty());
    EXPECT_TRUE(form->picEndbild.isEmpty());
    EXPECT_FALSE(form->chkVorschau()->isChecked());
    EXPECT_TRUE(form->previewPicture().isEmpty());
    // The folder goes back to the one given to the constructor, not to where the user last was.
    EXPECT_EQ(form->Dir1()->path(), QDir::cleanPath(m_dir.path()));
    EXPECT_EQ(listed(), (QStringList{"bild.png", "Broken.jpg", "foto.JPEG", "photo.jpg", "scan.BMP", "UPPER.JPG"}));
    // With the choice dropped, open is disabled again until the next click.
    EXPECT_FALSE(form->cmdÖffnen()->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Ways, Form6ClosingTest,
                         ::testing::Values(CloseBy::Abbrechen, CloseBy::Escape, CloseBy::CloseBox));

struct PreviewCase {
    QSize natural;
    // Wider means natural width / height above the frame's ratio of about 277 / 133 ≈ 2.08.
    bool wide; // relatively wider than the preview frame
};

class Form6PreviewTest : public Form6Test, public ::testing::WithParamInterface<PreviewCase> { };

TEST_P(Form6PreviewTest, shows_the_chosen_picture_fitted_and_centred_in_its_frame)
{
    const PreviewCase& c = GetParam();
    ASSERT_TRUE(TestPictures::write(TestPictures::halves(c.natural), path("vorschau.bmp"), "bmp"));
    // The file is added after the form was built, so the list must be read again before it can be
    // chosen.
    form->File1()->refresh();
    showLikeTheMainWindow();
    form->chkVorschau()->setChecked(true);

    choose(QStringLiteral("vorschau.bmp"));

    ASSERT_FALSE(form->previewPicture().isEmpty());
    EXPECT_DOUBLE_EQ(form->previewPicture().himetric.width(), c.natural.width() * 2540.0 / 96);
    EXPECT_TRUE(form->imgVorschau()->isVisibleTo(form.get()));
    EXPECT_FALSE(form->imgVorschau()->pixmap().isNull());
    EXPECT_TRUE(form->cmdÖffnen()->isEnabled());
    const QRect inside = form->picVorschau()->contentsRect();
    const QRect shown = form->imgVorschau()->geometry();
    EXPECT_TRUE(inside.contains(shown)) << "shown at " << shown.x() << ", " << shown.y();
    // A wide picture fills the frame's width and is centred vertically, within one pixel; for 600
    // × 100 that is about 277 × 46.
    if (c.wide) {
        EXPECT_EQ(shown.width(), inside.width());
        EXPECT_LE(std::abs((shown.top() - inside.top()) - (inside.bottom() - shown.bottom())), 1);
        EXPECT_NEAR(shown.height(), inside.width() * c.natural.height() / double(c.natural.width()), 1.0);
    } else {
        EXPECT_EQ(shown.height(), inside.height());
        EXPECT_LE(std::abs((shown.left() - inside.left()) - (inside.right() - shown.right())), 1);
        EXPECT_NEAR(shown.width(), inside.height() * c.natural.width() / double(c.natural.height()), 1.0);
    }

    // Unchecking drops the preview but keeps open enabled, because a file is still chosen.
    form->chkVorschau()->setChecked(false);

    EXPECT_TRUE(form->previewPicture().isEmpty());
    EXPECT_TRUE(form->imgVorschau()->pixmap().isNull());
    EXPECT_TRUE(form->cmdÖffnen()->isEnabled());
}

// The frame's inside is about 277 × 133 pixels. The large picture, a BMP, is decoded whole and
// then scaled down to about the frame's size.
INSTANTIATE_TEST_SUITE_P(Pictures, Form6PreviewTest,
                         ::testing::Values(PreviewCase{{600, 100}, true}, PreviewCase{{300, 200}, false},
                                           PreviewCase{{20, 60}, false}, PreviewCase{{3000, 400}, true}));

TEST_F(Form6Test, an_unreadable_file_shows_that_there_is_no_preview_instead_of_the_previous_photo)
{
    showLikeTheMainWindow();
    form->chkVorschau()->setChecked(true);
    choose(QStringLiteral("photo.jpg"));
    ASSERT_FALSE(form->imgVorschau()->pixmap().isNull());

    // A preview that fails to load shows a text in the picture's place, not the previous photo and
    // not an error dialog.
    choose(QStringLiteral("Broken.jpg"));

    EXPECT_TRUE(form->previewPicture().isEmpty());
    EXPECT_TRUE(form->imgVorschau()->pixmap().isNull());
    EXPECT_EQ(form->imgVorschau()->text(), QStringLiteral("Keine Vorschau möglich"));
    EXPECT_TRUE(form->imgVorschau()->isVisible());
    EXPECT_TRUE(form->cmdÖffnen()->isEnabled());
    // The unreadable file stays the chosen one, so opening it later gives the normal error.
    EXPECT_EQ(form->dateiname, path("Broken.jpg"));
    EXPECT_TRUE(dialogs.messages().empty());

    choose(QStringLiteral("photo.jpg"));
    EXPECT_FALSE(form->imgVorschau()->pixmap().isNull());
    // A successful preview clears that text again.
    EXPECT_TRUE(form->imgVorschau()->text().isEmpty());
}

TEST_F(Form6Test, unchecking_the_preview_with_no_file_chosen_disables_open)
{
    showLikeTheMainWindow();
    form->chkVorschau()->setChecked(true);
    EXPECT_FALSE(form->cmdÖffnen()->isEnabled());
    // Open is enabled by hand, so the check below shows that unchecking the preview disables it
    // when no file is chosen.
    form->cmdÖffnen()->setEnabled(true);

    form->chkVorschau()->setChecked(false);

    EXPECT_FALSE(form->cmdÖffnen()->isEnabled());
}

TEST_F(Form6Test, another_folder_lists_its_files_and_drops_the_choice_and_the_preview)
{
    showLikeTheMainWindow();
    form->chkVorschau()->setChecked(true);
    choose(QStringLiteral("photo.jpg"));

    // setPath returns whether the folder was accepted; the file list follows the directory list to
    // the new folder.
    ASSERT_TRUE(form->Dir1()->setPath(path(kSubfolder)));

    EXPECT_EQ(form->File1()->path(), path(kSubfolder));
    EXPECT_EQ(listed(), QStringList{QStringLiteral("innen.bmp")});
    EXPECT_TRUE(form->File1()->fileName().isEmpty());
    EXPECT_FALSE(form->cmdÖffnen()->isEnabled());
    EXPECT_TRUE(form->previewPicture().isEmpty());

    // A double click on the folder above goes back up.
    const QList<QTreeWidgetItem*> above
        = form->Dir1()->findItems(QFileInfo(m_dir.path()).fileName(), Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(above.size(), 1);
    // The handler is reached by emitting the signal directly, without a mouse, with column 0 as
    // the column clicked.
    Q_EMIT form->Dir1()->itemDoubleClicked(above.first(), 0);

    EXPECT_EQ(form->File1()->path(), QDir::cleanPath(m_dir.path()));
    // All six pictures of the start folder are listed again.
    EXPECT_EQ(listed().size(), 6);
}

// Names from old media may hold Latin-1 bytes, which are no UTF-8; Qt's own listings drop them.
TEST_F(Form6Test, a_latin_1_named_folder_and_picture_are_listed_and_open)
{
    // The name is built as bytes and created through POSIX calls, so it reaches the disk exactly
    // as written, bytes that are not UTF-8 included.
    const QByteArray folder = QFile::encodeName(m_dir.path())
        + "/Urlaub \xfc"
          "ber Ostern";
    ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
    const QByteArray picture = folder
        + "/Gr\xf6\xdf"
          "e.jpg";
    // Written under a plain name first, then renamed with the raw bytes, because the writer takes
    // its path as a QString.
    ASSERT_TRUE(TestPictures::write(m_scan, path("vorher.jpg"), "jpeg"));
    ASSERT_EQ(::rename(QFile::encodeName(path("vorher.jpg")).constData(), picture.constData()), 0);
    // A new form is built because the folder tree was read when the first one was constructed.
    form = std::make_unique<Form6>(link, dialogs, clipboard, m_dir.path()); // lists the new folder
    link.watch(*form);

    const QList<QTreeWidgetItem*> folders
        = form->Dir1()->findItems(QStringLiteral("Urlaub über Ostern"), Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(folders.size(), 1);
    Q_EMIT form->Dir1()->itemDoubleClicked(folders.first(), 0);
    // Encoding the shown path must give back the exact bytes on disk, or the folder could not be
    // opened again.
    EXPECT_EQ(FileSystemNames::encode(form->Dir1()->path()), folder);
    EXPECT_EQ(listed(), QStringList{QStringLiteral("Größe.jpg")});

    showLikeTheMainWindow();
    choose(QStringLiteral("Größe.jpg"));
    form->chkVorschau()->setChecked(true);
    EXPECT_FALSE(form->previewPicture().isEmpty());
    form->cmdÖffnen()->click();

    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(link.calls, kClosingCalls);
    // The handed-over name must also encode back to the raw bytes of the file that was actually
    // read.
    EXPECT_EQ(FileSystemNames::encode(link.dateinameSeen), picture);
    EXPECT_EQ(link.pictureSizeSeen, m_scan.size());
}

TEST_F(Form6Test, a_folder_that_cannot_be_opened_is_refused)
{
    EXPECT_FALSE(form->Dir1()->setPath(path(QStringLiteral("fehlt"))));
    // A path naming a file, not a folder, is refused like a missing one.
    EXPECT_FALSE(form->Dir1()->setPath(path(QStringLiteral("notiz.txt"))));
    // After both refusals the folder is still the start folder.
    EXPECT_EQ(form->Dir1()->path(), QDir::cleanPath(m_dir.path()));
}

TEST_F(Form6Test, a_drive_that_cannot_be_opened_falls_back_to_the_root_silently)
{
    showLikeTheMainWindow();
    // One listed drive does not exist, so it can be chosen and fail.
    form->Drive1()->setDrives({path(QStringLiteral("fehlt")), m_dir.path()});

    form->Drive1()->setDrive(m_dir.path());
    EXPECT_EQ(form->Dir1()->path(), QDir::cleanPath(m_dir.path()));

    form->Drive1()->setDrive(path(QStringLiteral("fehlt")));

    // The failed drive gives way to "/", and the folder and file lists follow it there.
    EXPECT_EQ(form->Drive1()->drive(), QStringLiteral("/"));
    EXPECT_EQ(form->Dir1()->path(), QStringLiteral("/"));
    EXPECT_EQ(form->File1()->path(), QStringLiteral("/"));
    EXPECT_FALSE(form->cmdÖffnen()->isEnabled());
    // This fallback shows no message and does not close the dialog.
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_TRUE(form->isVisible());
}

TEST_F(Form6Test, pasting_prepares_the_clipboard_picture_and_calls_einfuegen_unseen)
{
    // 2400 × 1200 is halved to 1200 × 600, as the hand-over below expects.
    clipboard.put(Picture::fromImage(TestPictures::halves(QSize(2400, 1200))));
    form->setEnabled(true);
    link.setMainWindowEnabled(false);
    link.calls.clear();
    // The marker in dateiname makes the open step read the clipboard instead of a file.
    form->dateiname = Form6::kClipboardMarker;

    form->cmdÖffnen_Click();

    // A paste ends with Einfügen instead of datei_öffnen, after the same enable and show.
    EXPECT_EQ(link.calls, (QStringList{"enable", "show", QStringLiteral("Einfügen")}));
    EXPECT_EQ(link.dateinameSeen, Form6::kClipboardMarker);
    EXPECT_EQ(link.pictureSizeSeen, QSize(1200, 600));
    EXPECT_FALSE(form->isVisible());
    // Checked at the right edge of the reduced picture, so a crop instead of a scale would fail
    // here.
    EXPECT_EQ(form->picEndbild.image.pixelColor(1199, 300), QColor(Qt::blue));
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(Form6Test, pasting_without_a_picture_brings_up_the_dialog_with_the_error)
{
    clipboard.clear(); // text only: no picture
    form->setEnabled(true);
    form->dateiname = Form6::kClipboardMarker;

    form->cmdÖffnen_Click();

    ASSERT_EQ(dialogs.messages().size(), 1u);
    // The second line gives the reason: the clipboard holds no picture.
    EXPECT_EQ(dialogs.messages()[0].text, kWrongFormat + QStringLiteral("\nDie Zwischenablage enthält kein Bild."));
    // The dialog comes up, visible and enabled, so the user can choose a file instead.
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->isEnabled());
    EXPECT_TRUE(link.calls.isEmpty());
    EXPECT_TRUE(form->picEndbild.isEmpty());
}

// A click on the file that is already chosen is a click too: after a failed paste it makes the
// file the one to open again.
TEST_F(Form6Test, a_click_on_the_chosen_file_after_a_failed_paste_opens_that_file)
{
    showLikeTheMainWindow();
    click(QStringLiteral("scan.BMP"));
    form->cmdÖffnen()->click();
    ASSERT_EQ(link.dateinameSeen, path("scan.BMP"));
    clipboard.clear(); // text only: no picture
    form->setEnabled(true);
    link.setMainWindowEnabled(false);
    // The marker replaces the file name as dateiname while scan.BMP stays selected in the list.
    form->dateiname = Form6::kClipboardMarker;
    form->cmdÖffnen_Click();
    ASSERT_EQ(dialogs.messages().size(), 1u);
    ASSERT_TRUE(form->isVisible());
    ASSERT_EQ(form->File1()->fileName(), QStringLiteral("scan.BMP"));
    link.calls.clear();

    // A real mouse click is needed: setting an item that is already current would change nothing
    // and so would not count.
    click(QStringLiteral("scan.BMP"));
    form->cmdÖffnen()->click();

    // The click puts the file's path back in dateiname in place of the marker.
    EXPECT_EQ(form->dateiname, path("scan.BMP"));
    EXPECT_EQ(link.calls, kClosingCalls);
    EXPECT_EQ(link.dateinameSeen, path("scan.BMP"));
    // No new message: the open went through.
    EXPECT_EQ(dialogs.messages().size(), 1u);
}

// One click, one ShowPreview: the change of choice a press makes and the click that follows
// are one click of the list.
TEST_F(Form6Test, the_file_list_clicks_once_for_a_click_a_repeated_click_and_a_key)
{
    showLikeTheMainWindow();
    // Counts fileClicked, which is emitted once for each choice the user makes.
    QSignalSpy clicks(form->File1(), &FileList::fileClicked);

    // A press changes the current item and the release completes a click, yet both together must
    // count only once.
    click(QStringLiteral("photo.jpg"));
    EXPECT_EQ(clicks.count(), 1);
    click(QStringLiteral("photo.jpg"));
    EXPECT_EQ(clicks.count(), 2);
    // The down arrow moves from photo.jpg to the next name in the list, scan.BMP, and counts as
    // one click too.
    QTest::keyClick(form->File1(), Qt::Key_Down);
    EXPECT_EQ(clicks.count(), 3);
    EXPECT_EQ(form->dateiname, path("scan.BMP"));
    choose(QStringLiteral("UPPER.JPG"));
    EXPECT_EQ(clicks.count(), 4);
    EXPECT_EQ(form->dateiname, path("UPPER.JPG"));
}

// Volumes read through a stand-in, so that a stick can be plugged in and pulled out.
class Form6DrivesTest : public Form6Test {
protected:
    void SetUp() override
    {
        Form6Test::SetUp();
        stick = path(kSubfolder);
        // The lambda captures this and returns the volumes member, so whatever a test puts there
        // is read at the next refresh.
        form->Drive1()->setVolumeSource([this] { return volumes; });
        // Shown like the main window after the source is set, so the tests start from a shown
        // dialog.
        showLikeTheMainWindow();
    }

    QStringList drives() const
    {
        QStringList roots;
        // Each entry keeps its root path as item data, which is what these checks compare.
        for (int i = 0; i < form->Drive1()->count(); ++i)
            roots << form->Drive1()->itemData(i).toString();
        return roots;
    }

    QString stick;
    // Only the root at the start, so a stick added later shows up as a second entry.
    QStringList volumes{QStringLiteral("/")};
};

TEST_F(Form6DrivesTest, a_stick_plugged_in_later_is_listed_after_abbrechen)
{
    ASSERT_EQ(drives(), QStringList{QStringLiteral("/")});
    volumes << stick;

    // Cancelling reads the volumes again, so the new stick is listed the next time the dialog
    // opens.
    form->cmdAbbruch()->click();

    EXPECT_EQ(drives(), (QStringList{QStringLiteral("/"), stick}));
    EXPECT_EQ(form->Drive1()->drive(), QStringLiteral("/"));
    // Cancelling still puts the folder back to the start folder, even though the drive shows "/".
    EXPECT_EQ(form->Dir1()->path(), QDir::cleanPath(m_dir.path()));
}

TEST_F(Form6DrivesTest, opening_the_drive_list_reads_the_volumes_again_and_keeps_the_choice)
{
    QSignalSpy changes(form->Drive1(), &QComboBox::currentIndexChanged);
    volumes << stick;

    // Opening the list reads the volumes again; the current choice stays the same and no index
    // change is signalled.
    form->Drive1()->showPopup();
    form->Drive1()->hidePopup();

    EXPECT_EQ(drives(), (QStringList{QStringLiteral("/"), stick}));
    EXPECT_EQ(form->Drive1()->drive(), QStringLiteral("/"));
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(form->Dir1()->path(), QDir::cleanPath(m_dir.path()));
}

TEST_F(Form6DrivesTest, a_chosen_stick_that_was_pulled_out_gives_way_to_the_root)
{
    volumes << stick;
    form->Drive1()->refresh();
    // Choosing the stick moves the folder list to the stick's root.
    form->Drive1()->setDrive(stick);
    ASSERT_EQ(form->Dir1()->path(), stick);
    volumes.removeLast();

    // The next opening of the list finds the stick gone and switches to the root without showing a
    // message.
    form->Drive1()->showPopup();
    form->Drive1()->hidePopup();

    EXPECT_EQ(drives(), QStringList{QStringLiteral("/")});
    EXPECT_EQ(form->Drive1()->drive(), QStringLiteral("/"));
    EXPECT_EQ(form->Dir1()->path(), QStringLiteral("/"));
    EXPECT_TRUE(dialogs.messages().empty());
}

} // namespace
