// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QIcon>
#include <QPixmap>

// The program's icon: an A4 sheet holding four photos of different sizes. It is drawn once,
// as the SVG file the desktop's menu also shows, and built into the program.
namespace ProgramIcon {

QPixmap pixmap(int size);
QIcon icon();

} // namespace ProgramIcon
