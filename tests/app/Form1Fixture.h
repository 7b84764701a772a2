// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "platform/widgets/CheckBox.h"
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

#include "FakeClipboard.h"
#include "FakeDialogs.h"
#include "FakeScanner.h"
#include "RecordingPrinterSurface.h"
#include "app/Form1.h"
#include "platform/base/ProgramFolders.h"

// A main window in a temporary program folder, shown offscreen and activated once.
class Form1Fixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        open();
    }

    void open()
    {
        window = std::make_unique<Form1>(
            Form1::Services{folders, dialogs, printerSurface, clipboard, scanner, m_folder.path(), nullptr});
        window->show();
        window->Form_Activate();
        window->Timer1().stop();
    }

    const Form1Controls& c() const { return window->controls(); }
    QRadioButton& option(int number) const { return *c().options[std::size_t(number - 1)]; }
    QString folder() const { return m_folder.path(); }
    QString settingsFile() const { return m_folder.filePath(ProgramFolders::kSettingsFileName); }

    // What a user does: put a picture into the current slot, then choose a format by clicking.
    void fillCurrentSlot(const QString& source = QStringLiteral("/bilder/urlaub.jpg")) { putPicture(0, source); }
    void chooseFormat(int number) { option(number).click(); }
    void fillWithFormat(int number)
    {
        fillCurrentSlot();
        chooseFormat(number);
    }
    void goForward() { c().Command6->click(); }

    // A picture that tells the slots apart by its colour: `number` in its red channel.
    static Picture numberedPicture(int number, QSize size = QSize(40, 30))
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(QColor(number, 100, 200));
        return Picture::fromImage(image);
    }
    static int numberOf(const Picture& picture) { return picture.isEmpty() ? -1 : qRed(picture.image.pixel(0, 0)); }

    // Puts picture `number` into the current slot the way loading does, without the open
    // dialog and the turn's progress window: the loaded copy and a turned copy of swapped size.
    void putPicture(int number, const QString& source)
    {
        window->page().takePicture(window->aktuellesbild, source, numberedPicture(number),
                                   numberedPicture(number, QSize(30, 40)));
        window->ShowCurrentSlot();
    }
    std::vector<int> listNumbers(const ImageList& list) const
    {
        std::vector<int> numbers;
        for (int i = 1; i <= list.count(); ++i)
            numbers.push_back(numberOf(list.item(i)));
        return numbers;
    }

    // Everything in the temporary folder, as for a copy that runs from its own folder.
    QTemporaryDir m_folder;
    ProgramFolders folders = ProgramFolders::inOneFolder(m_folder.path());
    FakeDialogs dialogs;
    RecordingPrinterSurface printerSurface;
    FakeClipboard clipboard;
    FakeScanner scanner;

    std::unique_ptr<Form1> window;
};
