// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/InputLock.h"

#include <QApplication>

// Only widgets enabled at the start are disabled and recorded, so the destructor never enables a
// widget that was disabled before. Null entries are skipped.
InputLock::InputLock(std::initializer_list<QWidget*> widgets)
    : m_focus(QApplication::focusWidget())
{
    for (QWidget* widget : widgets) {
        if (widget && widget->isEnabled()) {
            widget->setEnabled(false);
            m_locked.emplace_back(widget);
        }
    }
}

InputLock::~InputLock()
{
    for (const QPointer<QWidget>& widget : m_locked)
        if (widget)
            widget->setEnabled(true);
    // The focus is given back only if that widget still exists, is enabled and is visible.
    if (m_focus && m_focus->isEnabled() && m_focus->isVisible())
        m_focus->setFocus(Qt::OtherFocusReason);
}
