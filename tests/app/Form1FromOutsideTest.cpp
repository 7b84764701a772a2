// SPDX-License-Identifier: GPL-2.0-or-later
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QImageWriter>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

#include "Form1Fixture.h"
#include "QtPrinting.h"
#include "TestPictures.h"
#include "app/DroppedFile.h"
#include "core/layout/PrintFormat.h"
#include "platform/base/FileSystemNames.h"
#include "sources/DirectoryList.h"
#include "sources/Form6.h"

namespace {

// All files are created empty, so the results depend on names and kinds alone. An upper-case
// extension is taken; two urls are refused even when both are pictures; a text file, a folder
// named like a picture, a web address and an empty list all give an empty string.
TEST(DroppedFileTest, only_one_local_picture_file_of_a_listed_kind_is_taken)
{
    QTemporaryDir dir;
    const auto file = [&dir](const char* name) {
        const QString path = dir.filePath(QString::fromUtf8(name));
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        return path;
    };
    const QString photo = file("Urlaub.HEIC");
    const QString png = file("bild.png");
    const QString text = file("notiz.txt");
    const struct {
        const char* name;
        QList<QUrl> urls;
        QString expected;
    } rows[] = {
        {"one photo, any case", {QUrl::fromLocalFile(photo)}, photo},
        {"two photos", {QUrl::fromLocalFile(photo), QUrl::fromLocalFile(png)}, {}},
        {"a text file", {QUrl::fromLocalFile(text)}, {}},
        {"a folder named like a picture", {QUrl::fromLocalFile(dir.path() + "/ordner.jpg")}, {}},
        {"a web address", {QUrl(QStringLiteral("https://example.invalid/bild.jpg"))}, {}},
        {"nothing", {}, {}},
    };
    // The folder is made after the table is built but before the loop, so that row's path names an
    // existing directory when it is checked.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("ordner.jpg")));
    for (const auto& row : rows)
        EXPECT_EQ(droppedPictureFile(row.urls), row.expected) << row.name;
}

// A real picture file handed to the main window from outside the open dialog.
class FromOutside : public Form1Fixture {
protected:
    // Writes a 300x200 picture of one colour into the temporary folder; QImageWriter picks the
    // format from the name's extension.
    QString writePhoto(const char* name, const QColor& colour)
    {
        QImage photo(300, 200, QImage::Format_RGB32);
        photo.fill(colour);
        const QString path = folder() + QLatin1Char('/') + QString::fromUtf8(name);
        EXPECT_TRUE(QImageWriter(path).write(photo));
        return path;
    }

    // Drags the urls over the window and drops them; true when the window took the drop.
    bool drop(const QList<QUrl>& urls)
    {
        // When the enter event is refused, no drop is sent, the same as a refused drag; the result
        // is whether the drop itself was accepted.
        QMimeData data;
        data.setUrls(urls);
        const QPoint at(20, 20);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window.get(), &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window.get(), &dropped);
        return dropped.isAccepted();
    }
    // The load after a drop runs once the drop has ended.
    void letTheDropEnd() { QTest::qWait(20); }
};

TEST_F(FromOutside, a_picture_file_opened_by_name_goes_into_slot_one_as_through_the_dialog)
{
    const QString path = writePhoto("foto.png", QColor(200, 40, 40));

    // A name opened directly fills slot 1 without showing the open dialog, as the checks on
    // visibility and enabling confirm.
    window->openPictureFile(path);

    EXPECT_EQ(window->slots[1].source, path);
    EXPECT_EQ(window->ImageList1.item(1).image.size(), QSize(300, 200));
    EXPECT_EQ(window->ImageList1.item(1).image.pixelColor(5, 5), QColor(200, 40, 40));
    EXPECT_TRUE(window->isEnabled());
    EXPECT_FALSE(window->form6().isVisible());
}

TEST_F(FromOutside, a_file_it_cannot_read_brings_up_the_dialog_with_its_error)
{
    const QString path = folder() + QStringLiteral("/kaputt.png");
    // The 24 bytes begin with the PNG signature but hold no image, so reading fails with the
    // "Falsches Dateiformat" message.
    ASSERT_TRUE(TestPictures::writeBytes(path, QByteArray("\x89PNG\r\n\x1A\n and then nothing", 24)));

    window->openPictureFile(path);

    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_TRUE(dialogs.messages()[0].text.startsWith(
        QStringLiteral("Falsches Dateiformat. Die Datei ist möglicherweise beschädigt.\n")))
        << dialogs.messages()[0].text.toStdString();
    EXPECT_FALSE(window->slots[1].isFilled());
    EXPECT_TRUE(window->form6().isVisible()) << "open for another choice, as after a failed paste";
}

// A name on the command line whose file is gone: the message says so and names it, and the
// dialog opens in that file's folder when the folder is still there.
TEST_F(FromOutside, a_missing_file_is_named_in_the_message_and_the_dialog_opens_in_its_folder)
{
    ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("Urlaub")));
    const QString inFolder = folder() + QStringLiteral("/Urlaub/weg.jpg");
    // The path is given as raw bytes; the message must show it as the decoded name in the second
    // row below.
    const QString latin1 = FileSystemNames::decode(QByteArray("/nirgends/Gr\xf6\xdf"
                                                              "e.jpg"));
    const struct {
        QString path;
        QString shownName;
        QString dialogFolder;
    } rows[] = {
        {inFolder, inFolder, folder() + QStringLiteral("/Urlaub")},
        {latin1, QStringLiteral("/nirgends/Größe.jpg"), folder()},
    };
    // Each row starts with fresh dialogs and the open dialog closed through its cancel button, so
    // the checks below see only this row's opening.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.shownName.toStdString());
        FakeDialogs fresh;
        dialogs = fresh;
        window->form6().cmdAbbruch()->click();

        window->openPictureFile(row.path);

        const std::vector<FakeDialogs::Message> expected
            = {{Dialogs::Icon::Error, QStringLiteral("Fehler"),
                QStringLiteral("Die Datei „%1“ gibt es nicht.").arg(row.shownName), Dialogs::Buttons::Ok}};
        EXPECT_EQ(dialogs.messages(), expected);
        EXPECT_TRUE(window->form6().isVisible());
        EXPECT_TRUE(window->form6().isEnabled());
        // When the file's folder is missing, as for "/nirgends", the dialog opens in the program
        // folder.
        EXPECT_EQ(window->form6().Dir1()->path(), row.dialogFolder);
        EXPECT_FALSE(window->slots[1].isFilled());
    }
}

TEST_F(FromOutside, a_dropped_picture_goes_into_the_current_slot_after_the_replacement_question)
{
    // Slot 1 gets a picture and a 9 x 9 format, then the window moves on, so the second picture
    // lands in slot 2. The drop therefore targets a filled slot and raises the replacement
    // question, answered Yes in advance.
    window->openPictureFile(writePhoto("erstes.jpg", Qt::red));
    chooseFormat(PrintFormat::k9x9);
    goForward();
    window->openPictureFile(writePhoto("zweites.jpg", Qt::green));
    ASSERT_EQ(window->aktuellesbild, 2);
    const QString dropped = writePhoto("Neu.PNG", QColor(20, 40, 200));

    dialogs.queueAnswer(Dialogs::Answer::Yes);
    ASSERT_TRUE(drop({QUrl::fromLocalFile(dropped)}));
    // The load runs only after the drop event has returned, so the checks must wait for it.
    letTheDropEnd();

    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].title, "Bild entfernen");
    EXPECT_EQ(window->slots[2].source, dropped);
    EXPECT_EQ(window->ImageList1.item(2).image.pixelColor(5, 5), QColor(20, 40, 200));
    // Only the current slot is replaced; slot 1 keeps its picture.
    EXPECT_TRUE(window->slots[1].source.endsWith("erstes.jpg"));
}

TEST_F(FromOutside, a_drop_of_anything_else_is_refused_without_a_message)
{
    const QString text = folder() + QStringLiteral("/notiz.txt");
    ASSERT_TRUE(TestPictures::writeBytes(text, "Kein Bild"));
    const QString photo = writePhoto("foto.jpg", Qt::red);

    // Both drops are refused at the enter event (drop returns false), so no message is shown. The
    // second passes the same photo twice and still counts as two urls.
    EXPECT_FALSE(drop({QUrl::fromLocalFile(text)}));
    EXPECT_FALSE(drop({QUrl::fromLocalFile(photo), QUrl::fromLocalFile(photo)}));
    letTheDropEnd();

    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_FALSE(window->slots[1].isFilled());
}

} // namespace
