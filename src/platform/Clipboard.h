#pragma once

#include "Picture.h"

// The system clipboard as far as pictures go, through QGuiApplication::clipboard(). Needs a
// QGuiApplication; use on the GUI thread only.
class Clipboard {
public:
    // True when the clipboard holds an image (a bitmap in any of the formats Qt reads).
    bool hasPicture() const;
    // The clipboard's image as an opaque picture; empty when it holds none.
    Picture picture() const;
    void clear();
    // Replaces the clipboard's content with the picture; an empty picture clears it.
    void put(const Picture& picture);
};
