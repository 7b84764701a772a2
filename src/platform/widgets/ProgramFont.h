// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

class QApplication;

// The windows are laid out in twips for a small sans-serif dialog font; this installs such
// a font for the whole program so that captions fit their controls.
namespace ProgramFont {

void install(QApplication& application);

} // namespace ProgramFont
