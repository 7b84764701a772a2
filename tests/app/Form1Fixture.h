#pragma once

#include <QCheckBox>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

#include "Form1.h"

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
        window = std::make_unique<Form1>(Form1::Services{m_folder.path(), nullptr});
        window->show();
        window->Form_Activate();
        window->Timer1().stop();
    }

    const Form1Controls& c() const { return window->controls(); }
    QRadioButton& option(int number) const { return *c().options[std::size_t(number - 1)]; }
    QString folder() const { return m_folder.path(); }
    QString settingsFile() const { return m_folder.filePath(QStringLiteral("Kaleoform V2.1.ini")); }

    // What a user does: put a picture into the current slot (until pictures can be
    // loaded, the slot's source stands for it), then choose a format by clicking.
    void fillCurrentSlot(const QString& source = QStringLiteral("/bilder/urlaub.jpg"))
    {
        window->slots[std::size_t(window->aktuellesbild)].source = source;
        window->ShowCurrentSlot();
    }
    void chooseFormat(int number) { option(number).click(); }
    void fillWithFormat(int number)
    {
        fillCurrentSlot();
        chooseFormat(number);
    }
    void goForward() { c().Command6->click(); }

    std::unique_ptr<Form1> window;

private:
    QTemporaryDir m_folder;
};
