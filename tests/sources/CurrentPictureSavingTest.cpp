// SPDX-License-Identifier: GPL-2.0-or-later
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTransform>

#include <gtest/gtest.h>

#include <unistd.h>

#include "FakeDialogs.h"
#include "OrdinaryUser.h"
#include "QtPrinting.h"
#include "TestPictures.h"
#include "platform/pictures/PictureFile.h"
#include "sources/CurrentPictureSaving.h"

namespace {

using Answer = Dialogs::Answer;
using Icon = Dialogs::Icon;

// Boxes are compared as "title: text"; this one warns that the picture is saved only up to 1200 ×
// 1200 points.
const QString kSizeNotice = QStringLiteral("Frage: Das aktuelle Bild wird gespeichert, jedoch nur bis zu einer\n"
                                           "maximalen Größe von 1.200 x 1.200 Punkte.\n\n"
                                           "Wollen Sie trotzdem speichern?");
// Asked when the chosen file already exists.
const QString kOverwrite = QStringLiteral("Überschreiben?: Datei existiert bereits. Überschreiben?");
// Shown when the user refuses to overwrite.
const QString kCancelled = QStringLiteral("Abbruch: Speichern abgebrochen.");
// Asked only when the slot's rotate option is checked.
const QString kWhichVersion = QStringLiteral("Frage: Soll die gedrehte Version gespeichert werden?");

class CurrentPictureSavingTest : public ::testing::Test {
protected:
    // Every test writes into this temporary folder, so it must exist.
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    // A path inside the temporary folder, which is removed with the fixture.
    QString path(const QString& name) const { return m_dir.filePath(name); }

    // The slot's pictures as loading leaves them: the turned copy is the loaded one turned.
    static CurrentPictureSaving::Pictures slotPictures(QSize size, bool rotateChecked)
    {
        // A noise picture, so the loaded and turned versions differ pixel for pixel and readBack
        // can tell which one was written.
        const QImage loaded = TestPictures::noise(size);
        // The turned copy is the loaded one rotated by −90 degrees; the flag is the slot's rotate
        // option.
        return {Picture::fromImage(loaded), Picture::fromImage(loaded.transformed(QTransform().rotate(-90))),
                rotateChecked};
    }

    // Every box shown, as "title: text".
    QStringList shown() const
    {
        // Boxes in the order shown, so the tests check the order of the questions as well.
        QStringList boxes;
        for (const FakeDialogs::Message& m : dialogs.messages())
            boxes << m.title + QStringLiteral(": ") + m.text;
        return boxes;
    }

    static QImage readBack(const QString& file)
    {
        // A file that does not load gives a null image, so the comparison fails instead of
        // dereferencing nothing.
        const PictureLoadResult result = loadPicture(file);
        return result.picture ? result.picture->image : QImage();
    }

    FakeDialogs dialogs;

private:
    QTemporaryDir m_dir;
};

// What ended up in the target file, and whether the save dialog was shown, cancelled or answered
// with the target.
enum class Saved { Nothing, Loaded, Turned };
enum class SaveDialog { NotShown, Cancelled, Answered };

// One save case: picture size, an existing file, rotate checked, the answers queued, the dialog's
// outcome, the boxes expected and what was written.
struct SaveCase {
    const char* name;
    QSize size;
    bool fileExists;
    bool rotateChecked;
    std::vector<Answer> answers;
    SaveDialog dialog;
    QStringList boxes;
    Saved saved;
};

void PrintTo(const SaveCase& c, std::ostream* os)
{
    *os << c.name;
}

class SaveQuestions : public CurrentPictureSavingTest, public ::testing::WithParamInterface<SaveCase> { };

TEST_P(SaveQuestions, come_in_order_and_save_the_chosen_version)
{
    const SaveCase& c = GetParam();
    // The target already has the .bmp extension, so the file is saved under exactly this name.
    const QString target = path(QStringLiteral("Urlaub.bmp")); // saved under exactly this name
    const QByteArray before("an older file");
    // An existing file gets known contents, so Saved::Nothing can check that it was left
    // untouched.
    if (c.fileExists) {
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(before);
    }
    // Answers are used in order; unusedAnswers() then shows that every queued answer was asked
    // for.
    for (Answer answer : c.answers)
        dialogs.queueAnswer(answer);
    // NotShown queues no name, so a dialog that opens anyway shows up in saveRequests; Cancelled
    // queues nullopt.
    if (c.dialog != SaveDialog::NotShown)
        dialogs.queueSaveFileName(c.dialog == SaveDialog::Answered ? std::optional<QString>(target) : std::nullopt);

    const CurrentPictureSaving::Pictures pictures = slotPictures(c.size, c.rotateChecked);
    CurrentPictureSaving::saveAs(dialogs, pictures);

    EXPECT_EQ(shown(), c.boxes);
    EXPECT_EQ(dialogs.unusedAnswers(), 0u);
    // The save dialog opens at most once, and not at all when the size notice is refused.
    EXPECT_EQ(dialogs.saveRequests().size(), c.dialog == SaveDialog::NotShown ? 0u : 1u);
    switch (c.saved) {
    case Saved::Nothing:
        if (c.fileExists) {
            QFile old(target);
            ASSERT_TRUE(old.open(QIODevice::ReadOnly));
            EXPECT_EQ(old.readAll(), before);
        } else {
            EXPECT_FALSE(QFile::exists(target));
        }
        break;
    case Saved::Loaded:
        EXPECT_EQ(readBack(target), pictures.loaded.image);
        break;
    case Saved::Turned:
        EXPECT_EQ(readBack(target), pictures.turned.image);
        break;
    }
}

// The questions always come in this order: the size notice before the save dialog, then the
// overwrite question, then which version to save. Either side reaching 1200, as in 1200 × 800 or
// 500 × 1200, brings the notice. A cancelled dialog shows nothing, but a refused overwrite shows
// the cancel notice.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveQuestions,
    ::testing::Values(
        // name, picture size, file exists, rotate checked, answers, save dialog, boxes shown, file written
        SaveCase{"small_new_file_no_questions", {80, 60}, false, false, {}, SaveDialog::Answered, {}, Saved::Loaded},
        SaveCase{"reduced_picture_gets_the_notice",
                 {1200, 800},
                 false,
                 false,
                 {Answer::Yes},
                 SaveDialog::Answered,
                 {kSizeNotice},
                 Saved::Loaded},
        SaveCase{"tall_reduced_picture_gets_the_notice",
                 {500, 1200},
                 false,
                 false,
                 {Answer::Yes},
                 SaveDialog::Answered,
                 {kSizeNotice},
                 Saved::Loaded},
        SaveCase{"no_to_the_notice_ends_before_the_dialog",
                 {1200, 800},
                 false,
                 false,
                 {Answer::No},
                 SaveDialog::NotShown,
                 {kSizeNotice},
                 Saved::Nothing},
        SaveCase{"cancelled_dialog_says_nothing", {80, 60}, false, true, {}, SaveDialog::Cancelled, {}, Saved::Nothing},
        SaveCase{"rotate_off_existing_file_asks_only_about_overwriting",
                 {80, 60},
                 true,
                 false,
                 {Answer::Yes},
                 SaveDialog::Answered,
                 {kOverwrite},
                 Saved::Loaded},
        SaveCase{"overwrite_first_then_turned_version",
                 {80, 60},
                 true,
                 true,
                 {Answer::Yes, Answer::Yes},
                 SaveDialog::Answered,
                 {kOverwrite, kWhichVersion},
                 Saved::Turned},
        SaveCase{"refused_overwrite_is_cancelled_with_a_notice",
                 {80, 60},
                 true,
                 true,
                 {Answer::No},
                 SaveDialog::Answered,
                 {kOverwrite, kCancelled},
                 Saved::Nothing},
        SaveCase{"rotate_on_new_file_no_keeps_the_loaded_version",
                 {80, 60},
                 false,
                 true,
                 {Answer::No},
                 SaveDialog::Answered,
                 {kWhichVersion},
                 Saved::Loaded},
        SaveCase{"all_three_questions_in_order",
                 {1200, 900},
                 true,
                 true,
                 {Answer::Yes, Answer::Yes, Answer::Yes},
                 SaveDialog::Answered,
                 {kSizeNotice, kOverwrite, kWhichVersion},
                 Saved::Turned}),
    [](const auto& info) { return std::string(info.param.name); });

// The filter string is passed on as given, with the first filter chosen.
TEST_F(CurrentPictureSavingTest, save_dialog_offers_bmp_files_only)
{
    dialogs.queueSaveFileName(std::nullopt);
    CurrentPictureSaving::saveAs(dialogs, slotPictures({8, 6}, false));
    ASSERT_EQ(dialogs.saveRequests().size(), 1u);
    EXPECT_EQ(dialogs.saveRequests()[0].filter, QStringLiteral("(*.bmp)| *.bmp"));
    EXPECT_EQ(dialogs.saveRequests()[0].filterIndex, 1);
    EXPECT_TRUE(dialogs.messages().empty());
}

// A name typed without an extension is saved as a BMP file of that name, and only the file with
// the extension counts when asking whether to overwrite.
TEST_F(CurrentPictureSavingTest, a_name_without_extension_gets_bmp_and_the_overwrite_question_looks_at_that_name)
{
    // Both files start with "alt", so any overwrite can be seen.
    ASSERT_TRUE(TestPictures::writeBytes(path(QStringLiteral("vorhanden.bmp")), "alt"));
    ASSERT_TRUE(TestPictures::writeBytes(path(QStringLiteral("ohne")), "alt"));
    const struct {
        const char* name;
        QString typed;
        std::vector<Answer> answers;
        QStringList boxes;
        QString written; // empty: nothing written
    } cases[] = {
        {"a new name", path(QStringLiteral("passbild")), {}, {}, path(QStringLiteral("passbild.bmp"))},
        {"a name with its extension", path(QStringLiteral("foto.bmp")), {}, {}, path(QStringLiteral("foto.bmp"))},
        {"another extension stays", path(QStringLiteral("foto.v2")), {}, {}, path(QStringLiteral("foto.v2"))},
        {"a file without extension is not the one written",
         path(QStringLiteral("ohne")),
         {},
         {},
         path(QStringLiteral("ohne.bmp"))},
        {"existing with the extension, kept",
         path(QStringLiteral("vorhanden")),
         {Answer::No},
         {kOverwrite, kCancelled},
         {}},
        {"existing with the extension, overwritten",
         path(QStringLiteral("vorhanden")),
         {Answer::Yes},
         {kOverwrite},
         path(QStringLiteral("vorhanden.bmp"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh dialogs for each case, so no answer or box carries over.
        dialogs = FakeDialogs();
        for (Answer answer : c.answers)
            dialogs.queueAnswer(answer);
        dialogs.queueSaveFileName(c.typed);

        CurrentPictureSaving::saveAs(dialogs, slotPictures({8, 6}, false));

        EXPECT_EQ(shown(), c.boxes);
        // When nothing is written the existing file must still read "alt"; a written file must
        // begin with "BM", the BMP signature.
        if (c.written.isEmpty())
            EXPECT_EQ(TestPictures::readBytes(path(QStringLiteral("vorhanden.bmp"))), QByteArray("alt"));
        else
            EXPECT_EQ(TestPictures::readBytes(c.written).left(2), QByteArray("BM"));
    }
    // The extension is added before writing, so no file named "passbild" exists, and "ohne" is
    // left as it was.
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("passbild"))));
    EXPECT_EQ(TestPictures::readBytes(path(QStringLiteral("ohne"))), QByteArray("alt"));
}

TEST_F(CurrentPictureSavingTest, a_file_that_cannot_be_written_is_reported_and_not_left_behind)
{
    // A folder named like a BMP file exists, so the overwrite question is asked and writing over
    // it must fail.
    ASSERT_TRUE(QDir(path({})).mkdir(QStringLiteral("Ordner.bmp")));
    const struct {
        const char* name;
        QString target;
        bool exists;
    } cases[] = {
        {"a folder's name", path(QStringLiteral("Ordner.bmp")), true},
        {"a folder that is not there", path(QStringLiteral("fehlt/bild.bmp")), false},
        // No one may make files there, whatever the user's rights.
        {"the kernel's read-only folder", QStringLiteral("/proc/kaleoform-bild.bmp"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeDialogs answers;
        // Only the existing folder's case gets the overwrite question, answered Yes so that the
        // write is tried.
        if (c.exists)
            answers.queueAnswer(Answer::Yes);
        answers.queueSaveFileName(c.target);
        CurrentPictureSaving::saveAs(answers, slotPictures({8, 6}, false));
        // Whatever else was shown, the last box is an error whose text names the file.
        ASSERT_FALSE(answers.messages().empty());
        const FakeDialogs::Message& last = answers.messages().back();
        EXPECT_EQ(last.icon, Icon::Error);
        EXPECT_EQ(last.title, QStringLiteral("Fehler"));
        EXPECT_TRUE(last.text.contains(QFileInfo(c.target).fileName())) << last.text.toStdString();
    }
    // A failed write leaves nothing behind: the folder stays a folder and the temporary folder
    // holds nothing else.
    EXPECT_FALSE(QFile::exists(QStringLiteral("/proc/kaleoform-bild.bmp")));
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("Ordner.bmp"))).isDir());
    EXPECT_EQ(QDir(path({})).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("Ordner.bmp")});
}

TEST_F(CurrentPictureSavingTest, a_read_only_folder_gets_the_error_and_no_file)
{
    const QString folder = path(QStringLiteral("schreibgeschützt"));
    ASSERT_TRUE(QDir().mkdir(folder));
    // Skips, giving the reason, when OrdinaryUser is not active.
    const OrdinaryUser user({path({}), folder});
    if (!user.active())
        GTEST_SKIP() << user.whyNot().toStdString();
    ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    // A user who can still write into the folder, as root can, could not show the error, so
    // permissions are restored and the test is skipped.
    if (access(QFile::encodeName(folder).constData(), W_OK) == 0) {
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        GTEST_SKIP() << "this user writes into folders without write permission (it may override file permissions)";
    }
    dialogs.queueSaveFileName(folder + QStringLiteral("/bild.bmp"));
    CurrentPictureSaving::saveAs(dialogs, slotPictures({8, 6}, false));
    // Write permission comes back before any assertion, so a failing check cannot leave a folder
    // that the temporary directory cannot remove.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    // Exactly one box, the error, and no file in the folder.
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].title, QStringLiteral("Fehler"));
    EXPECT_TRUE(QDir(folder).isEmpty());
}

} // namespace
