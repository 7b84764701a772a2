// SPDX-License-Identifier: GPL-2.0-or-later
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

#include "platform/scanning/ScanWindow.h"

namespace {

// The scan window comes up in the middle of the main window each time it is shown, wherever the
// main window has gone in between, and never reaches past the screen's edge.
TEST(ScanWindowPlacement, is_centred_over_its_owner_each_time_and_kept_on_the_screen)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget owner;
    owner.resize(300, 200);
    owner.move(screen.topLeft() + QPoint(40, 30));
    owner.show();
    ScanWindow window(&owner);

    const std::vector<QPoint> ownerPlaces = {screen.topLeft() + QPoint(40, 30), screen.topLeft() + QPoint(200, 120)};
    for (const QPoint& place : ownerPlaces) {
        owner.move(place);
        window.show();
        const QPoint offset = window.frameGeometry().center() - owner.frameGeometry().center();
        EXPECT_LE(offset.manhattanLength(), 2) << "owner at " << place.x() << "," << place.y();
        window.hide();
    }

    // The owner mostly off the bottom right: the window stays whole on the screen.
    owner.move(screen.bottomRight() - QPoint(50, 40));
    window.show();
    EXPECT_TRUE(screen.contains(window.frameGeometry()))
        << window.frameGeometry().x() << "," << window.frameGeometry().y();
    window.hide();
}

} // namespace
