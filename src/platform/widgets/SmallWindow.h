// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QAbstractButton>
#include <QGuiApplication>
#include <QKeySequence>
#include <QScreen>
#include <QShortcut>
#include <QWidget>
#include <QWindow>

#include <algorithm>

#include "core/units/TwipsRect.h"

// Placing the program's fixed-size windows and giving them their keys.
namespace SmallWindow {

// Names a control of a window and puts it where the window's design has it.
template <typename Control> Control* placed(Control* control, const char* name, const TwipsRect& design)
{
    control->setObjectName(QString::fromUtf8(name));
    control->setGeometry(design.toPixels());
    return control;
}

// Puts the window in the middle of the screen it is on (or the primary screen).
inline void centreOnScreen(QWidget& window)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    window.move(area.center() - QPoint(window.width() / 2, window.height() / 2));
}

// Puts the window in the middle of `owner`'s window, kept inside the screen the owner is on so
// that its title bar stays reachable; without an owner, in the middle of the screen.
inline void centreOver(QWidget& window, const QWidget* owner)
{
    if (!owner) {
        centreOnScreen(window);
        return;
    }
    const QWidget& ownerWindow = *owner->window();
    const QScreen* screen = ownerWindow.screen() ? ownerWindow.screen() : QGuiApplication::primaryScreen();
    QRect placed(QPoint(), window.frameGeometry().size());
    placed.moveCenter(ownerWindow.frameGeometry().center());
    if (screen) {
        const QRect area = screen->availableGeometry();
        placed.moveLeft(std::max(area.left(), std::min(placed.left(), area.right() + 1 - placed.width())));
        placed.moveTop(std::max(area.top(), std::min(placed.top(), area.bottom() + 1 - placed.height())));
    }
    window.move(placed.topLeft());
}

// Keeps a window that is no child of `owner` (so that it stays usable while the owner is
// disabled) above the owner's window. Call when the window is shown: only then has it a handle.
inline void stayAbove(QWidget& window, const QWidget* owner)
{
    if (owner && window.windowHandle() && owner->window()->windowHandle())
        window.windowHandle()->setTransientParent(owner->window()->windowHandle());
}

// Enter, Return and Escape anywhere in the window press `ok`, as in a message box with one
// button.
inline void closeWithKeys(QWidget& window, QAbstractButton& ok)
{
    for (const QKeySequence& key :
         {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter), QKeySequence(Qt::Key_Escape)}) {
        auto* shortcut = new QShortcut(key, &window);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, &ok, [&ok] { ok.click(); });
    }
}

// A window that appears takes the keyboard, with `button` as its focus.
inline void takeFocus(QWidget& window, QWidget& button)
{
    window.activateWindow();
    window.raise();
    button.setFocus();
}

} // namespace SmallWindow
