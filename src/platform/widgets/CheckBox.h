// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QCheckBox>

// A check box that holds 0 (off), 1 (on) or 2 (greyed). Only the program sets 2; a click
// always switches between off and on, also from greyed.
class CheckBox : public QCheckBox {
public:
    explicit CheckBox(const QString& caption, QWidget* parent = nullptr)
        : QCheckBox(caption, parent)
    {
    }

    int value() const
    {
        switch (checkState()) {
        case Qt::Checked:
            return 1;
        case Qt::PartiallyChecked:
            return 2;
        case Qt::Unchecked:
            break;
        }
        return 0;
    }

    // Any value other than 0 and 2 switches the box on.
    void setValue(int value)
    {
        setCheckState(value == 0 ? Qt::Unchecked : value == 2 ? Qt::PartiallyChecked : Qt::Checked);
    }

protected:
    void nextCheckState() override { setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked); }
};
