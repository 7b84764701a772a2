// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include "platform/base/OnDemandLibrary.h"

TEST(OnDemandLibrary, a_library_that_is_there_gives_its_functions_and_names_a_missing_one)
{
    // The test needs zlib installed; a failed load prints problem() instead of going on.
    OnDemandLibrary library("libz.so.1");
    ASSERT_TRUE(library.isLoaded()) << library.problem().toStdString();
    const char* (*version)() = nullptr;
    ASSERT_TRUE(library.resolve(version, "zlibVersion"));
    // zlib's version string starts with its major version 1, which shows the pointer reaches the
    // real function.
    EXPECT_EQ(version()[0], '1');

    int (*missing)() = nullptr;
    EXPECT_FALSE(library.resolve(missing, "kaleoform_no_such_function"));
    // A failed resolve leaves the pointer null and puts the missing name into problem().
    EXPECT_EQ(missing, nullptr);
    EXPECT_TRUE(library.problem().contains(QStringLiteral("kaleoform_no_such_function")))
        << library.problem().toStdString();
}

TEST(OnDemandLibrary, a_library_that_is_missing_says_so_and_gives_no_function)
{
    OnDemandLibrary library("libkaleoform-gibt-es-nicht.so.7");
    EXPECT_FALSE(library.isLoaded());
    EXPECT_TRUE(library.problem().contains(QStringLiteral("libkaleoform-gibt-es-nicht.so.7")))
        << library.problem().toStdString();
    void (*function)() = nullptr;
    // On a library that did not load, resolve fails even for a name that libz has.
    EXPECT_FALSE(library.resolve(function, "zlibVersion"));
    EXPECT_EQ(function, nullptr);
}
