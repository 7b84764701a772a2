#pragma once

#include <QRadioButton>

// An option button that the user can choose but not unchoose by clicking it again. It does
// not exclude its neighbours by itself: the window decides which others to unchoose, and
// the program may leave all of them unchosen.
class OptionButton : public QRadioButton {
public:
    explicit OptionButton(const QString& caption, QWidget* parent = nullptr)
        : QRadioButton(caption, parent)
    {
        setAutoExclusive(false);
    }

protected:
    void nextCheckState() override { setChecked(true); }
};
