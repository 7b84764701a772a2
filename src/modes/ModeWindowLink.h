// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// What the whole-page and passport windows do to the main window: enable and show it again
// when they close, and (the passport sheet) drive the progress window "Fortschritt" with the
// main window's Status at ProgressTitle::PassportPhotos, so that it shows its passport heading. The main window
// implements it; tests use a fake. All calls run on the GUI thread.
class ModeWindowLink {
public:
    virtual ~ModeWindowLink() = default;

    virtual void setMainWindowEnabled(bool enabled) = 0;
    virtual void showMainWindow() = 0;

    // Status set for the passport heading; the progress bar at 0 of `maximum`; the window shown.
    virtual void showPassportProgress(int maximum) = 0;
    // The bar at `done` and the percentage line after it; pending events run so it repaints.
    virtual void setPassportProgress(int done) = 0;
    virtual void hidePassportProgress() = 0;
};
