// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>

#include <optional>

#include "core/pictures/Picture.h"

class Dialogs;

// "Speichern unter...": writes the current slot's picture, as loaded or turned, to a BMP file
// of the user's choice. It asks first when the picture is 1200 pixels on a side (it was
// probably reduced when it was loaded), then for the file name, before replacing a file, and,
// when the slot's rotate option is on, which version to save. A file that cannot be written
// is reported in a "Fehler" box and left as it was (or not made at all).
namespace CurrentPictureSaving {

struct Pictures {
    Picture loaded;             // the slot's item of ImageList1
    Picture turned;             // the slot's item of ImageList2
    bool rotateChecked = false; // the main window's Check3
};

void saveAs(Dialogs& dialogs, const Pictures& pictures);

// What becomes of a name typed without an extension.
enum class TypedName {
    AsGiven,          // saved under exactly that name
    WithBmpExtension, // ".bmp" added, as file dialogs on the desktop do
};

// The save dialog for a BMP file, with the question before replacing a file (the file with
// its extension, when one is added) and the "Speichern abgebrochen." notice when the answer is
// no. Nothing when the user gives no name.
std::optional<QString> askBmpName(Dialogs& dialogs, const QString& title, bool cancelRaisesError,
                                  TypedName typedName = TypedName::AsGiven);

} // namespace CurrentPictureSaving
