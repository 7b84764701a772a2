// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "QtPrinting.h"
#include "sources/DriveRoots.h"

namespace {

// Table-driven checks of driveRoots, which takes a list of mount points and the home folder and
// returns the roots to offer as drives. Each DriveRootsCase names a case and gives the input and
// the expected list, and the single TEST_P compares the result with it, order included. Taken
// together, the cases expect these results: "/" is kept and system mounts are dropped. Mounts
// under /media, /run/media and /mnt, and /mnt itself, are kept. The mount holding the home folder
// is kept. Trailing slashes are stripped, and repeated or relative entries are dropped.
struct DriveRootsCase {
    const char* name;
    QStringList mountPoints;
    QString home;
    QStringList kept;
};

// Lets gtest show a failing case by its name instead of a byte dump of the whole struct.
void PrintTo(const DriveRootsCase& c, std::ostream* os)
{
    *os << c.name;
}

class DriveRootsTest : public ::testing::TestWithParam<DriveRootsCase> { };

TEST_P(DriveRootsTest, keeps_root_home_and_media_mounts_only)
{
    const DriveRootsCase& c = GetParam();
    EXPECT_EQ(driveRoots(c.mountPoints, c.home), c.kept);
}

// Of this desktop list only "/" is expected back, and the first two cases share it as their base.
const QStringList kDesktop = {"/",         "/proc",          "/sys",
                              "/dev",      "/dev/pts",       "/run",
                              "/run/lock", "/run/user/1000", "/run/user/1000/gvfs",
                              "/boot",     "/boot/efi",      "/snap/core22/1033",
                              "/tmp",      "/var/lib/docker"};

// The fourth case shows that /mediathek, /mntx and /run/mediaserver are not taken for media
// mounts, so a bare prefix is not enough, while "/media/" comes back as "/media".
INSTANTIATE_TEST_SUITE_P(
    Mounts, DriveRootsTest,
    ::testing::Values(DriveRootsCase{"system mounts left out", kDesktop, "/home/anna", {"/"}},
                      DriveRootsCase{
                          "sticks and shares kept",
                          kDesktop + QStringList{"/media/anna/URLAUB", "/run/media/anna/KAMERA", "/mnt/nas", "/mnt"},
                          "/home/anna",
                          {"/", "/media/anna/URLAUB", "/run/media/anna/KAMERA", "/mnt/nas", "/mnt"}},
                      DriveRootsCase{"home on its own volume",
                                     {"/", "/home", "/home/anna/.cache/doc", "/run/user/1000"},
                                     "/home/anna/",
                                     {"/", "/home"}},
                      DriveRootsCase{"look-alike folders are no media folders",
                                     {"/", "/mediathek", "/mntx", "/run/mediaserver", "/media/"},
                                     "",
                                     {"/", "/media"}},
                      DriveRootsCase{"each once, relative entries dropped",
                                     {"/media/usb/", "/media/usb", "media/usb", "/"},
                                     "/root",
                                     {"/media/usb", "/"}}),
    [](const ::testing::TestParamInfo<DriveRootsCase>& info) {
        // gtest accepts only letters, digits and underscores in test names, so "each once,
        // relative entries dropped" becomes "each_once__relative_entries_dropped".
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

} // namespace
