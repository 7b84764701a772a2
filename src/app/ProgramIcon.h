#pragma once

#include <QPixmap>

// The program's icon, drawn in code: an A4 sheet holding four photos of different sizes.
namespace ProgramIcon {

QPixmap pixmap(int size);

} // namespace ProgramIcon
