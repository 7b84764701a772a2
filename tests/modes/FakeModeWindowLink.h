// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QStringList>

#include <functional>

#include "modes/CurrentPicture.h"
#include "modes/ModeWindowLink.h"

// The main window as the whole-page and passport windows see it: a current picture with its
// turned copy and options set by the test, and a record of what the windows ask of it.
class FakeMainWindow : public CurrentPicture, public ModeWindowLink {
public:
    Picture loadedPicture() const override { return loaded; }
    Picture turnedPicture() const override { return turned; }
    Options options() const override { return current; }
    QRectF shownPart() const override { return part; }

    void setMainWindowEnabled(bool enabled) override { calls << (enabled ? "enable" : "disable"); }
    void showMainWindow() override { calls << "show"; }
    void showPassportProgress(int maximum) override { calls << QStringLiteral("progress 0/%1").arg(maximum); }
    void setPassportProgress(int done) override
    {
        calls << QStringLiteral("progress %1").arg(done);
        if (onProgress)
            onProgress(done);
    }
    void hidePassportProgress() override { calls << "progress hidden"; }

    Picture loaded;
    Picture turned;
    Options current;
    QRectF part = CropToFill::kWholePicture;
    QStringList calls;
    std::function<void(int)> onProgress;
};
