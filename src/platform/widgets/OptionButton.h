// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QRadioButton>

// An option button that the user can choose but not unchoose by clicking it again. It does
// not exclude its neighbours by itself: the window decides which others to unchoose, and
// the program may leave all of them unchosen.
//
// It has a class name of its own so that screen readers learn its role from AccessibleRoles,
// before Qt's own guess (a check box, as it excludes nothing) is asked.
class OptionButton : public QRadioButton {
    Q_OBJECT

public:
    explicit OptionButton(const QString& caption, QWidget* parent = nullptr)
        : QRadioButton(caption, parent)
    {
        setAutoExclusive(false);
    }

protected:
    void nextCheckState() override { setChecked(true); }
};
