// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

class QWidget;

// What the program's own controls are to screen readers where Qt would guess wrong from their
// base class: an option button that does not unchoose its neighbours by itself would be read
// as a check box, and a picture box as an empty area.
namespace AccessibleRoles {

// Makes option buttons (OptionButton) and the widgets marked as pictures known to the
// accessibility tools by their right roles. Safe to call more than once.
void install();

// Marks a widget that only shows a picture: it is read as a picture with its accessible name.
void markAsPicture(QWidget& widget);

} // namespace AccessibleRoles
