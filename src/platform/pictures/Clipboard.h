// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "core/pictures/Picture.h"

// The clipboard as far as pictures go. The program has one, the system's; tests hand the
// windows a fake. Used on the GUI thread only.
class Clipboard {
public:
    virtual ~Clipboard() = default;

    // True when the clipboard holds a picture.
    virtual bool hasPicture() const = 0;
    // The clipboard's picture, opaque; empty when it holds none.
    virtual Picture picture() const = 0;
    virtual void clear() = 0;
    // Replaces the clipboard's content with the picture; an empty picture clears it.
    virtual void put(const Picture& picture) = 0;
};
