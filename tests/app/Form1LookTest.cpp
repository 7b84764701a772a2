// SPDX-License-Identifier: GPL-2.0-or-later
#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QStyle>

#include "Form1Fixture.h"
#include "QtPrinting.h"
#include "platform/widgets/FrameBox.h"
#include "platform/widgets/PictureButton.h"
#include "platform/widgets/ProgramStyle.h"

namespace {

// The main window at its first size and at the size of a maximised window on a large screen.
class Form1LookTest : public Form1Fixture, public ::testing::WithParamInterface<QSize> {
protected:
    void SetUp() override
    {
        Form1Fixture::SetUp();
        if (GetParam().isValid())
            window->setFixedSize(GetParam());
    }

    bool shown(const QWidget& widget) const { return widget.isVisibleTo(window.get()); }
};

TEST_P(Form1LookTest, no_control_touches_its_frames_line_or_caption)
{
    const QList<FrameBox*> frames = window->findChildren<FrameBox*>();
    ASSERT_EQ(frames.size(), 4);
    for (const FrameBox* frame : frames) {
        const int line = FrameBox::kLineWidth;
        const QRect inside = frame->borderRect().adjusted(line, line, -line, -line);
        for (const QWidget* control : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!shown(*control))
                continue;
            EXPECT_TRUE(inside.contains(control->geometry()))
                << qPrintable(control->objectName()) << " at " << ::testing::PrintToString(control->geometry())
                << " within " << qPrintable(frame->objectName()) << " "
                << ::testing::PrintToString(frame->borderRect());
            EXPECT_FALSE(control->geometry().intersects(frame->captionRect()))
                << qPrintable(control->objectName()) << " over the caption of " << qPrintable(frame->objectName());
        }
    }
}

TEST_P(Form1LookTest, every_caption_has_the_room_it_needs)
{
    // Picture buttons wrap their captions onto as many lines as they need.
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (shown(*button) && !dynamic_cast<const PictureButton*>(button)) {
            EXPECT_LE(button->sizeHint().width(), button->width()) << qPrintable(button->objectName());
        }
    }
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (shown(*label)) {
            EXPECT_LE(label->sizeHint().width(), label->width()) << qPrintable(label->objectName());
        }
    }
    for (const FrameBox* frame : window->findChildren<FrameBox*>())
        EXPECT_GE(frame->captionRect().width(), frame->fontMetrics().horizontalAdvance(frame->title()))
            << qPrintable(frame->objectName());
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, Form1LookTest, ::testing::Values(QSize(), QSize(1920, 1050)),
                         [](const ::testing::TestParamInfo<QSize>& info) {
                             return info.param.isValid() ? std::string("maximised") : std::string("first_size");
                         });

// Whether an image-format plugin is mapped into this process.
bool imagePluginLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

// Reading the first image file makes Qt load every image-format plugin it finds, which takes a
// good part of the time a start waits for: the window, in the program's style, shows without
// reading one. (ctest runs each test in a process of its own; where an earlier test of the same
// process read an image, there is nothing left to see.)
class Form1FirstPaintTest : public Form1Fixture {
protected:
    void SetUp() override
    {
        if (imagePluginLoaded())
            GTEST_SKIP() << "an earlier test in this process loaded the image plugins";
        ProgramStyle::install();
        Form1Fixture::SetUp();
    }
    void TearDown() override
    {
        window.reset();
        QApplication::setStyle(m_styleBefore);
    }

private:
    const QString m_styleBefore = QApplication::style()->name();
};

TEST_F(Form1FirstPaintTest, shows_the_window_without_loading_an_image_format_plugin)
{
    window->repaint();
    QApplication::processEvents();
    EXPECT_FALSE(imagePluginLoaded());
}

} // namespace
