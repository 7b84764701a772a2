// SPDX-License-Identifier: GPL-2.0-or-later
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include "FakeClipboard.h"
#include "FakeDialogs.h"
#include "FakeMainWindowLink.h"
#include "QtPrinting.h"
#include "TestPictures.h"
#include "platform/pictures/PictureFile.h"
#include "sources/Form6.h"
#include "sources/frmtwain.h"

namespace {

using Message = FakeDialogs::Message;

// The calls the link records when frmtwain hands control back: the main window is enabled and then
// shown. Tests compare the whole list, so an extra call or a different order fails them.
const QStringList kBackToMainWindow = {QStringLiteral("enable"), QStringLiteral("show")};

// The program's folder with a scan in it, the routing window and the open dialog behind it.
class FrmtwainTest : public ::testing::Test {
protected:
    // Form6 is created and watched before frmtwain exists. The routes that hand the picture on
    // record "form6" first, so the link must already know this instance.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        form6 = std::make_unique<Form6>(link, dialogs, clipboard, m_dir.path());
        link.watch(*form6);
        // frmtwain gets the same link, dialogs, clipboard and folder. Its scan and converted files
        // are therefore the ones scanFile() and convertedFile() name, as the path test below
        // checks for several folders.
        window = std::make_unique<frmtwain>(link, dialogs, clipboard, m_dir.path());
    }

    QString path(const QString& name) const { return m_dir.filePath(name); }
    QString scanFile() const { return path(QStringLiteral("scanfiletmp.bmp")); }
    QString convertedFile() const { return path(QStringLiteral("scanfiletmp2.bmp")); }

    // A failing ASSERT here only returns from this helper, not from the calling test, but gtest
    // still marks the test as failed.
    static void writeFile(const QString& name, const QByteArray& bytes)
    {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    // What the main window does after a scan: the scan file is there, frmtwain comes up.
    void showScan(const QByteArray& scan)
    {
        // The file must exist before show(), because the window converts whatever scan is present
        // at the moment it comes up.
        writeFile(scanFile(), scan);
        link.setMainWindowEnabled(false);
        window->show();
        window->setEnabled(true);
        // Cleared after the window is up, so later comparisons of link.calls see only what the
        // test's own actions caused.
        link.calls.clear();
    }

    void showScanAndWaitForPreview()
    {
        showScan(TestPictures::versionFiveBmp(m_picture));
        // The conversion and loading finish after show() returns, so this polls for up to 5000 ms
        // until a preview picture is set.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !window->previewPicture().isEmpty(); }, 5000));
    }

    // Both the original scan and its converted copy must be absent; one file left behind is enough
    // to make this false.
    bool temporaryFilesGone() const { return !QFileInfo::exists(scanFile()) && !QFileInfo::exists(convertedFile()); }

    static QImage loaded(const QString& file)
    {
        const PictureLoadResult result = loadPicture(file);
        // A failed load yields a null QImage, so comparing it with an expected picture fails
        // instead of dereferencing an empty result.
        return result.picture ? result.picture->image : QImage();
    }

    const QImage m_picture = TestPictures::noise(QSize(180, 40), 7); // wider than the preview frame
    QTemporaryDir m_dir;
    FakeMainWindowLink link;
    FakeDialogs dialogs;
    FakeClipboard clipboard;
    std::unique_ptr<Form6> form6;
    std::unique_ptr<frmtwain> window;
};

TEST_F(FrmtwainTest, has_the_german_captions_four_unchosen_options_and_no_close_button)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Eingelesenes Bild weiterleiten"));
    EXPECT_EQ(window->size(), QSize(423, 302));
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(window->Label1()->text(),
              QStringLiteral("Das folgende Bild wurde eingelesen. Bitte wählen Sie eine der folgenden Optionen:"));
    EXPECT_TRUE(window->Frame1()->title().isEmpty());
    const std::vector<std::pair<QRadioButton*, QString>> options = {
        {window->optZwischenablage(),
         QStringLiteral("Bild nicht speichern, über die Zwischenablage dem Programm zuführen")},
        {window->optSpeichern1(), QStringLiteral("Bild speichern und  dem Programm zuführen")},
        {window->optSpeichern2(), QStringLiteral("Bild nur speichern")},
        {window->optAbbruch(), QStringLiteral("Bild verwerfen, Operation abbrechen")},
    };
    // All four options share Frame1 as parent and none is checked at first. As sibling radio
    // buttons they exclude each other, and OK without a choice reaches the hint dialog.
    for (const auto& [option, caption] : options) {
        EXPECT_EQ(option->text(), caption);
        EXPECT_FALSE(option->isChecked()) << caption.toStdString();
        EXPECT_EQ(option->parentWidget(), window->Frame1());
    }
    EXPECT_EQ(window->cmdOk()->text(), QStringLiteral("OK"));
    EXPECT_TRUE(window->cmdOk()->isDefault());
}

// The picture is 180 × 40, wider in proportion than the frame, so it fills the width and is
// centred vertically. A tolerance of 1 allows for rounding when the leftover height is split in
// two.
TEST_F(FrmtwainTest, coming_up_converts_the_scan_and_shows_it_fitted_into_the_preview)
{
    showScanAndWaitForPreview();

    EXPECT_TRUE(QFileInfo::exists(convertedFile()));
    EXPECT_EQ(window->previewPicture().image, m_picture);
    // A picture wider than the frame's proportions takes the frame's full width.
    const QRect inside = window->picVorschau()->contentsRect();
    const QRect shown = window->imgVorschau()->geometry();
    EXPECT_EQ(shown.left(), inside.left());
    EXPECT_EQ(shown.width(), inside.width());
    EXPECT_NEAR(shown.center().y(), inside.center().y(), 1);
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_TRUE(link.calls.isEmpty());
}

// Each time the window comes up it converts the scan that is there now.
TEST_F(FrmtwainTest, the_next_showing_converts_the_next_scan)
{
    showScanAndWaitForPreview();
    // The first scan is discarded first, so its files are removed and the window is hidden before
    // the second scan is written.
    window->optAbbruch()->setChecked(true);
    window->cmdOk_Click();
    ASSERT_FALSE(window->isVisible());

    const QImage second = TestPictures::halves(QSize(30, 50));
    showScan(TestPictures::versionFiveBmp(second));
    // The second picture, 30 × 50, differs from the first in size and content, so a matching image
    // proves a fresh conversion rather than the old preview.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->previewPicture().image == second; }, 5000));
}

TEST_F(FrmtwainTest, a_scan_the_normaliser_refuses_is_deleted_and_the_main_window_returns)
{
    QByteArray eightBit = TestPictures::versionFiveBmp(m_picture);
    // Offset 28 is the low byte of the bit count in the BMP info header; 8 there makes the
    // converter refuse the file as not 24-bit.
    eightBit[28] = 8;
    showScan(eightBit);
    // The window hides itself once the refusal is shown; the wait is needed because the conversion
    // runs after show().
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window->isVisible(); }, 5000));

    const std::vector<Message> expected
        = {{Dialogs::Icon::Error, QStringLiteral("Fehler"),
            QStringLiteral(
                "Interner Programmfehler. Datei kann nicht umgewandelt werden: Datei ist nicht vom Typ 24-Bit."),
            Dialogs::Buttons::Ok}};
    EXPECT_EQ(dialogs.messages(), expected);
    EXPECT_TRUE(temporaryFilesGone());
    EXPECT_EQ(link.calls, kBackToMainWindow);
    EXPECT_TRUE(link.mainWindowEnabled);
}

TEST_F(FrmtwainTest, ok_without_a_chosen_option_shows_the_hint_and_changes_nothing)
{
    showScanAndWaitForPreview();

    // No option is checked, so OK only shows the hint; the window, the preview, both files and the
    // link stay as they were.
    window->cmdOk_Click();

    const std::vector<Message> expected
        = {{Dialogs::Icon::Information, QStringLiteral("Hinweis"),
            QStringLiteral("Bitte wählen Sie zuerst eine Option aus"), Dialogs::Buttons::Ok}};
    EXPECT_EQ(dialogs.messages(), expected);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->previewPicture().isEmpty());
    EXPECT_TRUE(QFileInfo::exists(scanFile()));
    EXPECT_TRUE(QFileInfo::exists(convertedFile()));
    EXPECT_TRUE(link.calls.isEmpty());
}

// "Bild verwerfen", a close request of the window system and nothing else end the same way.
TEST_F(FrmtwainTest, discarding_or_closing_removes_the_temporary_files_and_returns_to_the_main_window)
{
    const std::vector<std::pair<const char*, std::function<void(frmtwain&)>>> ways = {
        {"Bild verwerfen",
         [](frmtwain& w) {
             w.optAbbruch()->setChecked(true);
             w.cmdOk_Click();
         }},
        {"close request", [](frmtwain& w) { w.close(); }},
    };
    // Each pass calls showScanAndWaitForPreview again, which rewrites the scan and clears
    // link.calls, so the second way starts from the same state as the first.
    for (const auto& [name, leave] : ways) {
        SCOPED_TRACE(name);
        showScanAndWaitForPreview();

        leave(*window);

        EXPECT_FALSE(window->isVisible());
        EXPECT_TRUE(temporaryFilesGone());
        EXPECT_TRUE(window->previewPicture().isEmpty());
        EXPECT_EQ(link.calls, kBackToMainWindow);
        EXPECT_FALSE(clipboard.hasPicture());
        EXPECT_TRUE(dialogs.messages().empty());
    }
}

TEST_F(FrmtwainTest, escape_does_not_leave_the_window)
{
    showScanAndWaitForPreview();
    // The key goes straight to the window; the scan file still existing shows that nothing was
    // discarded.
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(QFileInfo::exists(scanFile()));
}

TEST_F(FrmtwainTest, saving_only_writes_the_picture_and_returns_to_the_main_window)
{
    showScanAndWaitForPreview();
    const QString saved = path(QStringLiteral("Urlaub.bmp"));
    dialogs.queueSaveFileName(saved);
    window->optSpeichern2()->setChecked(true);

    window->cmdOk_Click();

    // Exactly one save dialog is requested. Its filter, filter index, flags and cancel behaviour
    // are compared verbatim with what frmtwain passes.
    ASSERT_EQ(dialogs.saveRequests().size(), 1u);
    const Dialogs::SaveRequest& request = dialogs.saveRequests().front();
    EXPECT_EQ(request.filter, QStringLiteral("(*.bmp)| *.bmp"));
    EXPECT_EQ(request.filterIndex, 1);
    EXPECT_EQ(request.flags, 0x280000);
    EXPECT_FALSE(request.cancelRaisesError);
    EXPECT_EQ(loaded(saved), m_picture);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(temporaryFilesGone());
    EXPECT_EQ(link.calls, kBackToMainWindow);
    EXPECT_TRUE(dialogs.messages().empty());
}

// The name is used as the dialog returns it.
TEST_F(FrmtwainTest, a_name_without_extension_is_saved_as_given)
{
    showScanAndWaitForPreview();
    const QString saved = path(QStringLiteral("ohne Endung"));
    dialogs.queueSaveFileName(saved);
    window->optSpeichern2()->setChecked(true);

    window->cmdOk_Click();

    // The saved file holds the scan's pixels under the exact name from the dialog, with no ".bmp"
    // added.
    EXPECT_EQ(loaded(saved), m_picture);
    EXPECT_FALSE(QFileInfo::exists(saved + QStringLiteral(".bmp")));
}

TEST_F(FrmtwainTest, a_cancelled_save_dialog_leaves_the_window_open_with_its_preview_and_files)
{
    // Two options × two answers: an absent optional stands for a cancelled dialog, an empty string
    // for an empty name. All four cases must leave the window, the preview and both files
    // untouched.
    for (QRadioButton* option : {window->optSpeichern2(), window->optSpeichern1()}) {
        for (const std::optional<QString>& answer : {std::optional<QString>(), std::optional<QString>(QString())}) {
            SCOPED_TRACE(option->objectName().toStdString() + (answer ? " empty name" : " cancelled"));
            // The window is still visible from the previous pass; showing it again rewrites the
            // scan and clears the recorded calls.
            showScanAndWaitForPreview();
            option->setChecked(true);
            dialogs.queueSaveFileName(answer);

            window->cmdOk_Click();

            EXPECT_TRUE(window->isVisible());
            EXPECT_FALSE(window->previewPicture().isEmpty());
            EXPECT_TRUE(QFileInfo::exists(scanFile()));
            EXPECT_TRUE(QFileInfo::exists(convertedFile()));
            EXPECT_TRUE(link.calls.isEmpty());
            EXPECT_TRUE(dialogs.messages().empty());
        }
    }
}

TEST_F(FrmtwainTest, an_existing_file_is_overwritten_only_after_yes)
{
    const QString existing = path(QStringLiteral("alt.bmp"));
    const QImage old = TestPictures::halves(QSize(8, 8));
    ASSERT_TRUE(TestPictures::write(old, existing, "bmp"));
    const Message question{Dialogs::Icon::Question, QStringLiteral("Überschreiben?"),
                           QStringLiteral("Datei existiert bereits. Überschreiben?"), Dialogs::Buttons::YesNo};
    const Message cancelled{Dialogs::Icon::Information, QStringLiteral("Abbruch"),
                            QStringLiteral("Speichern abgebrochen."), Dialogs::Buttons::Ok};
    showScanAndWaitForPreview();
    window->optSpeichern2()->setChecked(true);

    // The save name and the answer are queued in the order the window consumes them: first the
    // file name, then the reply to the overwrite question.
    dialogs.queueSaveFileName(existing);
    dialogs.queueAnswer(Dialogs::Answer::No);
    window->cmdOk_Click();

    // "No" leads to a second message telling that saving was cancelled; the old picture stays and
    // the window stays open.
    EXPECT_EQ(dialogs.messages(), (std::vector<Message>{question, cancelled}));
    EXPECT_EQ(loaded(existing), old);
    EXPECT_TRUE(window->isVisible());

    dialogs.queueSaveFileName(existing);
    dialogs.queueAnswer(Dialogs::Answer::Yes);
    window->cmdOk_Click();

    // Messages accumulate over both clicks, so the list grows by one question. "Yes" overwrites
    // the file and closes the window.
    EXPECT_EQ(dialogs.messages(), (std::vector<Message>{question, cancelled, question}));
    EXPECT_EQ(loaded(existing), m_picture);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(FrmtwainTest, a_file_that_cannot_be_written_is_reported_and_the_picture_stays)
{
    showScanAndWaitForPreview();
    // The subfolder does not exist, so writing fails. Only the icon and title of the error are
    // checked, not its text.
    dialogs.queueSaveFileName(path(QStringLiteral("fehlt/bild.bmp")));
    window->optSpeichern1()->setChecked(true);

    window->cmdOk_Click();

    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages().front().icon, Dialogs::Icon::Error);
    EXPECT_EQ(dialogs.messages().front().title, QStringLiteral("Fehler"));
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->previewPicture().isEmpty());
    EXPECT_TRUE(QFileInfo::exists(scanFile()));
    EXPECT_TRUE(link.calls.isEmpty());
}

TEST_F(FrmtwainTest, save_and_use_opens_the_saved_file_through_the_open_dialog)
{
    showScanAndWaitForPreview();
    const QString saved = path(QStringLiteral("Scan 1.bmp"));
    dialogs.queueSaveFileName(saved);
    window->optSpeichern1()->setChecked(true);

    window->cmdOk_Click();

    EXPECT_EQ(loaded(saved), m_picture);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(temporaryFilesGone());
    EXPECT_TRUE(window->previewPicture().isEmpty());
    // The main window is enabled and shown before the open dialog loads the saved file, and the
    // whole sequence starts with "form6".
    const QStringList expected
        = {QStringLiteral("form6"), QStringLiteral("enable"), QStringLiteral("show"), QStringLiteral("datei_öffnen")};
    EXPECT_EQ(link.calls, expected);
    // The open dialog receives the saved path and a picture of the scan's size; form6 is hidden
    // again afterwards.
    EXPECT_EQ(link.dateinameSeen, saved);
    EXPECT_EQ(link.pictureSizeSeen, m_picture.size());
    EXPECT_FALSE(form6->isVisible());
    EXPECT_TRUE(link.mainWindowEnabled);
}

TEST_F(FrmtwainTest, the_clipboard_route_puts_the_picture_there_and_pastes_it_through_the_open_dialog)
{
    showScanAndWaitForPreview();
    window->optZwischenablage()->setChecked(true);

    window->cmdOk_Click();

    EXPECT_EQ(clipboard.picture().image, m_picture);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(temporaryFilesGone());
    EXPECT_TRUE(window->previewPicture().isEmpty());
    const QStringList expected
        = {QStringLiteral("form6"), QStringLiteral("enable"), QStringLiteral("show"), QStringLiteral("Einfügen")};
    EXPECT_EQ(link.calls, expected);
    // On the clipboard route the marker takes the place of a file name, and no save dialog is
    // requested at all.
    EXPECT_EQ(link.dateinameSeen, Form6::kClipboardMarker);
    EXPECT_EQ(link.pictureSizeSeen, m_picture.size());
    EXPECT_TRUE(dialogs.saveRequests().empty());
}

TEST(FrmtwainPaths, the_temporary_files_lie_in_the_program_folder_without_a_doubled_separator)
{
    FakeMainWindowLink link;
    FakeDialogs dialogs;
    FakeClipboard clipboard;
    // Root, a folder without a trailing separator and the same folder with one must all give
    // exactly one separator before the file name. The folders need not exist, because only paths
    // are built.
    for (const auto& [folder, scan] :
         {std::pair{"/", "/scanfiletmp.bmp"}, std::pair{"/opt/kaleoform", "/opt/kaleoform/scanfiletmp.bmp"},
          std::pair{"/opt/kaleoform/", "/opt/kaleoform/scanfiletmp.bmp"}}) {
        const frmtwain window(link, dialogs, clipboard, QString::fromLatin1(folder));
        EXPECT_EQ(window.scanPath(), QString::fromLatin1(scan));
        // The converted file differs from the scan file only by "tmp2" in place of "tmp" in its
        // name.
        EXPECT_EQ(window.convertedPath(),
                  QString::fromLatin1(scan).replace(QStringLiteral("tmp.bmp"), QStringLiteral("tmp2.bmp")));
    }
}

} // namespace
