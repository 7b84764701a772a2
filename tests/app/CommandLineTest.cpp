// SPDX-License-Identifier: GPL-2.0-or-later
// The program's own command line: --help and --version, in German.

#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "platform/base/ProgramFolders.h"
#include "platform/base/ProgramVersion.h"

using CommandLine::Request;

// The cases show that the first recognised option decides ("--version" before "--help" gives
// Version). Qt's own "-platform offscreen" pair is passed over. After "--" nothing counts as an
// option, so "--help" there runs the program, as does an unknown option like "--hilfe".
TEST(CommandLine, help_and_version_are_the_only_requests_of_the_program)
{
    const struct {
        QStringList arguments;
        Request request;
    } cases[] = {
        {{}, Request::Run},
        {{"--help"}, Request::Help},
        {{"-h"}, Request::Help},
        {{"--version"}, Request::Version},
        {{"-platform", "offscreen", "--help"}, Request::Help},
        {{"--version", "--help"}, Request::Version},
        {{"-platform", "offscreen"}, Request::Run},
        {{"--", "--help"}, Request::Run},
        {{"bild.jpg"}, Request::Run},
        {{"--hilfe"}, Request::Run},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CommandLine::parse(c.arguments), c.request) << c.arguments.join(' ').toStdString();
}

// Unknown options are skipped, and "--" ends the options, so "-bild.jpg" after it is the file. A
// second "--" is then itself the name, and a lone "--" names no file.
TEST(CommandLine, the_picture_to_open_is_the_first_argument_that_is_no_option)
{
    const struct {
        QStringList arguments;
        QString file;
    } cases[] = {
        {{}, {}},
        {{"urlaub.jpg"}, "urlaub.jpg"},
        {{"--unbekannt", "urlaub.jpg", "zweites.jpg"}, "urlaub.jpg"},
        {{"--", "-bild.jpg"}, "-bild.jpg"},
        {{"--", "--", "x"}, "--"},
        {{"--"}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CommandLine::pictureFile(c.arguments), c.file) << c.arguments.join(' ').toStdString();
}

TEST(CommandLine, help_names_the_settings_files_and_the_manual_where_they_are)
{
    // The one-folder layout is overridden for settings and help, so the checks below prove that
    // helpText uses these fields, not the program folder.
    ProgramFolders folders = ProgramFolders::inOneFolder(QStringLiteral("/usr/bin"));
    folders.settingsFolder = QStringLiteral("/home/anna/.config/Kaleoform");
    folders.helpFile = QStringLiteral("/usr/share/kaleoform/hilfe/index.html");

    const QString help = CommandLine::helpText(folders);
    EXPECT_TRUE(help.startsWith(QStringLiteral("Aufruf: kaleoform")));
    // The settings file name carries the major.minor version from the build macro, and each path
    // must end its line.
    EXPECT_TRUE(help.contains(
        QStringLiteral("/home/anna/.config/Kaleoform/Kaleoform V" KALEOFORM_VERSION_MAJOR_MINOR ".ini\n")));
    EXPECT_TRUE(help.contains(QStringLiteral("/home/anna/.config/Kaleoform/Kaleoform Optionen.ini\n")));
    EXPECT_TRUE(help.contains(QStringLiteral("/usr/share/kaleoform/hilfe/index.html\n")));
}

TEST(CommandLine, version_names_the_version_on_its_first_line_and_then_the_licence)
{
    // versionText takes the version string as given; "2.1.1" is only a test value.
    const QStringList lines = CommandLine::versionText(QStringLiteral("2.1.1")).split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines.first(), QStringLiteral("Kaleoform 2.1.1"));
    EXPECT_TRUE(lines.at(1).contains(QStringLiteral("GPL-2.0-or-later")));
    EXPECT_TRUE(lines.join(QLatin1Char(' ')).contains(QStringLiteral("KEINE GEWÄHRLEISTUNG")));
}
