// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QIcon>

// The small pictures on the program's picture buttons and the menu bar, drawn as vectors at whatever size and
// pixel ratio a button asks for. The style's standard icons are read from image files, and the
// first of them makes Qt load every image-format plugin it finds, which the start would wait
// for; these cost a few painter calls when a button is painted.
namespace ButtonIcons {

enum class Kind {
    Open,         // a folder
    Paste,        // a clipboard
    Scan,         // a flatbed scanner
    Discard,      // a waste bin
    Back,         // an arrow to the left
    Forward,      // an arrow to the right
    PrinterSetup, // a printer
    More,         // a double chevron, for what does not fit (the menu bar's extension)
};

QIcon icon(Kind kind);

} // namespace ButtonIcons
