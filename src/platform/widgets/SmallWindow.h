#pragma once

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

// Placing the program's fixed-size windows.
namespace SmallWindow {

// Puts the window in the middle of the screen it is on (or the primary screen).
inline void centreOnScreen(QWidget& window)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    window.move(area.center() - QPoint(window.width() / 2, window.height() / 2));
}

} // namespace SmallWindow
