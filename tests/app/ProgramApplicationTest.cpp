// SPDX-License-Identifier: GPL-2.0-or-later
// The window icon comes after the first paint of the main window, not before it.

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include "app/ProgramApplication.h"

TEST(ProgramApplication, gives_the_window_icon_once_the_window_has_been_painted)
{
    QApplication::setWindowIcon(QIcon());
    QWidget window;
    window.resize(200, 150);
    ProgramApplication::giveIconAfterFirstPaint(window);
    EXPECT_TRUE(QApplication::windowIcon().isNull()) << "drawn before the window was shown";

    window.show();
    ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::windowIcon().isNull(); }, 5000));
    const QList<QSize> sizes = QApplication::windowIcon().availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(16, 16)) && sizes.contains(QSize(256, 256)));
    QApplication::setWindowIcon(QIcon());
}
