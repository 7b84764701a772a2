// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QImage>
#include <QPrinter>

#include <gtest/gtest.h>

#include <memory>

#include "FakeDialogs.h"
#include "FakeModeWindowLink.h"
#include "RecordingPrinterSurface.h"
#include "modes/ModeWindow.h"
#include "platform/printing/ProgramPrinter.h"

// A tall picture of 300 × 600 pixels (its turned copy 600 × 300) as the main window's
// current picture, fake dialogs and a recording printer for one whole-page or passport window.
template <typename Window> class ModeWindowFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        mainWindow.loaded = solid(QSize(300, 600), Qt::red);
        mainWindow.turned = solid(QSize(600, 300), Qt::blue);
    }

    static Picture solid(QSize size, QColor colour)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        return Picture::fromImage(image);
    }

    // Opened as the main window's menu item opens it: shown, then the options copied.
    void open(CurrentPicture::Options options)
    {
        mainWindow.current = options;
        window = std::make_unique<Window>(
            ModeWindow::Services{mainWindow, mainWindow, dialogs, printer, &programPrinter, nullptr});
        window->show();
        window->Werte_Übernehmen();
    }

    std::vector<RecordingPrinterSurface::Call> pictures() const
    {
        return printer.calls(RecordingPrinterSurface::Call::Kind::DrawPicture);
    }

    FakeMainWindow mainWindow;
    FakeDialogs dialogs;
    RecordingPrinterSurface printer;
    QPrinter qprinter;
    ProgramPrinter programPrinter{qprinter};
    std::unique_ptr<Window> window;
};
