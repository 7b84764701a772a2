// SPDX-License-Identifier: GPL-2.0-or-later
// The help launcher starts the desktop's opener with the manual's path and reports, in a
// German box naming the file, every way the manual fails to reach a browser. The openers
// here are small scripts standing in for xdg-open.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "FakeDialogs.h"
#include "platform/dialogs/HelpLauncher.h"

namespace {

class HelpLauncherTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        // A folder name a shell would split or expand must reach the opener unchanged.
        const QString folder = m_root.filePath(QStringLiteral("Meine Programme; $(touch x) 'K'/hilfe"));
        ASSERT_TRUE(QDir().mkpath(folder));
        m_helpFile = folder + QStringLiteral("/index.html");
        QFile help(m_helpFile);
        ASSERT_TRUE(help.open(QIODevice::WriteOnly));
    }

    // An opener that writes the number of its arguments and each argument on a line of
    // their own into `record`, then ends with `exitCode`.
    QString opener(int exitCode)
    {
        const QString path = m_root.filePath(QStringLiteral("opener-%1").arg(exitCode));
        QFile script(path);
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '%1'\nexit %2\n")
                         .arg(recordPath())
                         .arg(exitCode)
                         .toUtf8());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }
    QString recordPath() const { return m_root.filePath(QStringLiteral("record.txt")); }
    QStringList record() const
    {
        QFile file(recordPath());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // Lets the event loop run until every opener has ended, at most ten seconds.
    static void waitForOpeners(const HelpLauncher& launcher)
    {
        const QDeadlineTimer deadline(10000);
        while (launcher.runningOpeners() > 0 && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QCoreApplication::processEvents();
        ASSERT_EQ(launcher.runningOpeners(), 0) << "an opener did not end within ten seconds";
    }

    void expectOneErrorNamingTheManual()
    {
        ASSERT_EQ(m_dialogs.messages().size(), 1u);
        const FakeDialogs::Message& message = m_dialogs.messages()[0];
        EXPECT_EQ(message.icon, Dialogs::Icon::Error);
        EXPECT_EQ(message.title, QStringLiteral("Fehler"));
        EXPECT_EQ(message.buttons, Dialogs::Buttons::Ok);
        EXPECT_TRUE(message.text.contains(QStringLiteral("„%1“").arg(m_helpFile))) << message.text.toStdString();
    }

    QTemporaryDir m_root;
    QString m_helpFile;
    FakeDialogs m_dialogs;
};

} // namespace

TEST_F(HelpLauncherTest, the_opener_gets_the_manuals_path_as_its_only_argument)
{
    HelpLauncher launcher(m_helpFile, m_dialogs, opener(0));
    launcher.openHelp();
    waitForOpeners(launcher);

    EXPECT_EQ(record(), (QStringList{QStringLiteral("1"), m_helpFile}));
    EXPECT_TRUE(m_dialogs.messages().empty());
}

TEST_F(HelpLauncherTest, an_opener_that_finds_no_browser_is_reported_with_the_manuals_place)
{
    // xdg-open ends with 3 when it knows no way to open the file.
    HelpLauncher launcher(m_helpFile, m_dialogs, opener(3));
    launcher.openHelp();
    waitForOpeners(launcher);

    EXPECT_FALSE(record().isEmpty());
    expectOneErrorNamingTheManual();
    EXPECT_TRUE(m_dialogs.messages()[0].text.contains(QStringLiteral("kein Browser")));
}

TEST_F(HelpLauncherTest, an_opener_that_does_not_exist_is_reported_with_the_manuals_place)
{
    HelpLauncher launcher(m_helpFile, m_dialogs, m_root.filePath(QStringLiteral("fehlt/xdg-open")));
    launcher.openHelp();
    waitForOpeners(launcher);

    expectOneErrorNamingTheManual();
}

TEST_F(HelpLauncherTest, a_missing_manual_is_reported_and_nothing_is_started)
{
    ASSERT_TRUE(QFile::remove(m_helpFile));
    HelpLauncher launcher(m_helpFile, m_dialogs, opener(0));
    launcher.openHelp();

    EXPECT_EQ(launcher.runningOpeners(), 0);
    expectOneErrorNamingTheManual();
    EXPECT_TRUE(record().isEmpty());
}

TEST_F(HelpLauncherTest, an_opener_still_running_at_the_end_is_ended_without_a_report)
{
    const QString path = m_root.filePath(QStringLiteral("slow-opener"));
    QFile script(path);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nexec sleep 60\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    {
        HelpLauncher launcher(m_helpFile, m_dialogs, path);
        launcher.openHelp();
        const QDeadlineTimer deadline(10000);
        while (launcher.runningOpeners() == 0 && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        ASSERT_EQ(launcher.runningOpeners(), 1);
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_dialogs.messages().empty());
}
