// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>

// The program's options beyond the 44-byte settings record, kept in a text file of their own
// beside it so that the record stays as it is:
//   [Optionen]
//   BilderAutomatischDrehen=1
// Unknown lines are ignored, a missing or unreadable value keeps its default.
struct ProgramOptions {
    // "Bilder automatisch drehen": a picture put into a slot, and a slot whose format changes,
    // get the rotate tick that lays the picture's longer side along its frame's.
    bool turnPicturesByShape = false;

    static ProgramOptions fromText(const QByteArray& text);
    QByteArray toText() const;

    bool operator==(const ProgramOptions&) const = default;
};
