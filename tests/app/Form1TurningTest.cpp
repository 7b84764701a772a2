// SPDX-License-Identifier: GPL-2.0-or-later
// "Extras → Bilder automatisch drehen": the menu item, the file that remembers it, and the
// rotate tick it sets as pictures come in and formats change.

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMenu>

#include <gtest/gtest.h>

#include "Form1Fixture.h"
#include "core/layout/PrintFormat.h"
#include "core/settings/SettingsRecord.h"

namespace {

using namespace PrintFormat;

// Fixture for the auto-turn option: each test drives the menu item and photos through the window
// the base fixture opens, and m_folder holds both the photos and the options file.
class TurningByShape : public Form1Fixture {
protected:
    // Dereferences the action without a check, so the first test asserts it exists before anything
    // else uses it.
    QAction& item() const { return *c().Bilder_automatisch_drehen; }
    QString optionsFile() const { return m_folder.filePath(ProgramFolders::kOptionsFileName); }
    // A photo file of `size` pixels opened into the current slot as a named file is.
    void openPhoto(QSize size)
    {
        // The size goes into the name, so a portrait and a landscape photo land in different files
        // and the closing check can tell which photo the slot now holds.
        const QString path = m_folder.filePath(QStringLiteral("foto-%1x%2.png").arg(size.width()).arg(size.height()));
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        ASSERT_TRUE(image.save(path));
        // Opening over a filled slot raises a replace question, and the fake dialogs answer from a
        // queue, so Yes must be queued before the call.
        if (window->slots[std::size_t(window->aktuellesbild)].isFilled())
            dialogs.queueAnswer(Dialogs::Answer::Yes); // the picture it had is replaced
        window->openPictureFile(path);
        ASSERT_EQ(window->slots[std::size_t(window->aktuellesbild)].source, path);
    }
};

} // namespace

TEST_F(TurningByShape, the_extras_item_starts_off_and_is_remembered_in_a_file_of_its_own)
{
    ASSERT_NE(c().Bilder_automatisch_drehen, nullptr);
    EXPECT_EQ(item().text(), QStringLiteral("Bilder &automatisch drehen"));
    EXPECT_TRUE(item().isCheckable());
    EXPECT_FALSE(item().isChecked());
    EXPECT_TRUE(window->findChild<QMenu*>(QStringLiteral("Extras"))->actions().contains(&item()));
    // The options file is written only once the option changes; a fresh start leaves none.
    EXPECT_FALSE(QFile::exists(optionsFile())) << "nothing to remember yet";

    item().trigger();
    EXPECT_TRUE(window->page().turnsPicturesByShape());
    // The file appears on the toggle itself, before any close.
    EXPECT_TRUE(QFile::exists(optionsFile()));
    ASSERT_TRUE(window->close());
    // Closing still writes the settings record at its fixed size, so the option is kept only in
    // the options file.
    EXPECT_EQ(QFileInfo(settingsFile()).size(), SettingsRecord::kSize) << "the record stays as it is";

    open();
    EXPECT_TRUE(item().isChecked());
    EXPECT_TRUE(window->page().turnsPicturesByShape());
    // Turning it off and reopening proves the file also records off, not only the presence of on.
    item().trigger();
    ASSERT_TRUE(window->close());
    open();
    EXPECT_FALSE(item().isChecked());
    EXPECT_FALSE(window->page().turnsPicturesByShape());
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(TurningByShape, a_portrait_photo_stands_up_in_its_frame_and_the_tick_stays_the_users)
{
    chooseFormat(k9x13);
    // A 30x40 photo is taller than it is wide.
    openPhoto(QSize(30, 40));
    EXPECT_FALSE(c().Check3->isChecked()) << "off, nothing turns by itself";

    item().trigger();
    openPhoto(QSize(30, 40));
    // With the option on, the same portrait now ticks Check3 and sets rotate of slot 1 to 1.
    EXPECT_TRUE(c().Check3->isChecked());
    EXPECT_EQ(window->slots[1].rotate, 1);

    c().Check3->click();
    EXPECT_EQ(window->slots[1].rotate, 0) << "the user can take the tick off";
    // Changing from 9x13 to 10x15 runs the shape check again and overrides the user's untick.
    chooseFormat(k10x15);
    EXPECT_TRUE(c().Check3->isChecked()) << "a new format turns again";
    EXPECT_EQ(window->slots[1].rotate, 1);

    // 40x30 is wider than it is tall, so replacing the photo with it clears both the tick and
    // rotate.
    openPhoto(QSize(40, 30));
    EXPECT_FALSE(c().Check3->isChecked()) << "a landscape photo lies as loaded";
    EXPECT_EQ(window->slots[1].rotate, 0);
}
