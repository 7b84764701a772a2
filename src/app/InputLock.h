// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QPointer>
#include <QWidget>

#include <initializer_list>
#include <vector>

// Keeps the user's clicks and keys away from some widgets while a short job runs on the GUI
// thread and lets window events through: the widgets are disabled for the lock's lifetime and
// enabled again at its end, and the widget that had the keyboard focus gets it back. A widget
// that was disabled already stays as it was; one deleted meanwhile is skipped.
class InputLock {
public:
    explicit InputLock(std::initializer_list<QWidget*> widgets);
    ~InputLock();

    InputLock(const InputLock&) = delete;
    InputLock& operator=(const InputLock&) = delete;

private:
    std::vector<QPointer<QWidget>> m_locked;
    QPointer<QWidget> m_focus;
};
