// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "platform/pictures/Clipboard.h"

// The system clipboard through QGuiApplication::clipboard(); needs a QGuiApplication. Any
// image format Qt reads counts as a picture; transparent parts come out white.
class SystemClipboard : public Clipboard {
public:
    bool hasPicture() const override;
    Picture picture() const override;
    void clear() override;
    void put(const Picture& picture) override;
};
