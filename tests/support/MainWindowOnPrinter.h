// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QPushButton>
#include <QString>

#include <memory>

#include "FakeClipboard.h"
#include "FakeDialogs.h"
#include "FakeScanner.h"
#include "app/Form1.h"
#include "platform/base/ProgramFolders.h"
#include "platform/printing/ProgramPrinter.h"
#include "platform/printing/QtPrinterSurface.h"

// The main window as the program builds it, printing on the program's printer surface through
// a given printer, with fake dialogs, clipboard and scanner. Only for the suites that link the
// main window; the printer must outlive it.
class MainWindowOnPrinter {
public:
    explicit MainWindowOnPrinter(ProgramPrinter& printer)
        : surface(printer)
        , m_printer(printer)
    {
    }

    // Builds the window with its program folder and current folder in `folder`, shows it and
    // activates it once.
    void open(const QString& folder)
    {
        window = std::make_unique<Form1>(Form1::Services{ProgramFolders::inOneFolder(folder), dialogs, surface,
                                                         clipboard, scanner, folder, &m_printer});
        window->show();
        window->Form_Activate();
    }

    // "Druck starten", answered with Yes.
    void pressPrint()
    {
        dialogs.queueAnswer(Dialogs::Answer::Yes);
        window->controls().Command8->click();
    }

    QtPrinterSurface surface;
    FakeDialogs dialogs;
    FakeClipboard clipboard;
    FakeScanner scanner;
    std::unique_ptr<Form1> window;

private:
    ProgramPrinter& m_printer;
};
