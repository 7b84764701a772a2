// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

class Form6;

// What the open dialog Form6 and the scan routing window frmtwain need of the main window. The
// main window implements it; tests use a fake. Called on the GUI thread only.
class MainWindowLink {
public:
    virtual ~MainWindowLink() = default;

    virtual void setMainWindowEnabled(bool enabled) = 0;
    virtual void showMainWindow() = 0;

    // Takes Form6's picEndbild into the current slot for the file in Form6's dateiname; an
    // empty dateiname (the dialog was closed without a choice) means there is nothing to take.
    virtual void datei_öffnen() = 0;
    // Takes Form6's picEndbild, which came from the clipboard, into the current slot.
    virtual void Einfügen() = 0;

    // The open dialog, made on first use and kept while the program runs.
    virtual Form6& form6() = 0;
};
