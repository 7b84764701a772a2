// SPDX-License-Identifier: GPL-2.0-or-later
#include "sources/CurrentPictureSaving.h"

#include <QFileInfo>

#include <cmath>

#include "core/dialogs/Dialogs.h"
#include "core/units/Units.h"
#include "platform/pictures/PictureFile.h"
#include "sources/PicturePreparation.h"

namespace CurrentPictureSaving {

namespace {

// Dialog flags kept from the program's first platform: long names, Explorer style, no
// overwrite prompt of the dialog's own.
constexpr int kSaveDialogFlags = 0x280000;

bool isAtSizeLimit(const Picture& picture)
{
    // Each side is converted to whole pixels; the question comes only when a side equals
    // kLongestSide exactly.
    const auto pixels = [](double himetric) { return std::lround(Units::himetricToPixels(himetric)); };
    return pixels(picture.himetric.height()) == PicturePreparation::kLongestSide
        || pixels(picture.himetric.width()) == PicturePreparation::kLongestSide;
}

bool askYes(Dialogs& dialogs, const QString& title, const QString& text)
{
    // Any answer other than Yes, such as closing the box, counts as no.
    return dialogs.message(Dialogs::Icon::Question, title, text, Dialogs::Buttons::YesNo) == Dialogs::Answer::Yes;
}

} // namespace

void saveAs(Dialogs& dialogs, const Pictures& pictures)
{
    // Declining here ends before the file dialog opens.
    if (isAtSizeLimit(pictures.loaded)
        && !askYes(dialogs, QStringLiteral("Frage"),
                   QStringLiteral("Das aktuelle Bild wird gespeichert, jedoch nur bis zu einer\n"
                                  "maximalen Größe von 1.200 x 1.200 Punkte.\n"
                                  "\n"
                                  "Wollen Sie trotzdem speichern?")))
        return;

    // This caller sets cancelRaisesError and has ".bmp" added to names typed without an extension.
    const std::optional<QString> name
        = askBmpName(dialogs, QStringLiteral("Speichern unter"), true, TypedName::WithBmpExtension);
    if (!name)
        return;

    // The version question comes only when the rotate option is on; otherwise the loaded copy is
    // saved without asking.
    const bool turned = pictures.rotateChecked
        && askYes(dialogs, QStringLiteral("Frage"), QStringLiteral("Soll die gedrehte Version gespeichert werden?"));
    QString error;
    // A failed write is only reported; saveAs returns nothing either way.
    if (!savePictureAsBmp(turned ? pictures.turned : pictures.loaded, *name, &error))
        dialogs.message(Dialogs::Icon::Error, QStringLiteral("Fehler"), error, Dialogs::Buttons::Ok);
}

std::optional<QString> askBmpName(Dialogs& dialogs, const QString& title, bool cancelRaisesError, TypedName typedName)
{
    Dialogs::SaveRequest request;
    request.title = title;
    request.filter = QStringLiteral("(*.bmp)| *.bmp");
    request.filterIndex = 1;
    request.flags = kSaveDialogFlags;
    request.cancelRaisesError = cancelRaisesError;
    std::optional<QString> name = dialogs.saveFileName(request);
    // An empty name counts the same as a cancelled dialog.
    if (!name || name->isEmpty())
        return std::nullopt;
    // The question below is about the file that will be written.
    if (typedName == TypedName::WithBmpExtension
        && !name->mid(name->lastIndexOf(QLatin1Char('/')) + 1).contains(QLatin1Char('.')))
        name->append(QStringLiteral(".bmp"));
    // Only the part after the last slash is checked for a dot, so "/home/a.b/bild" becomes
    // "/home/a.b/bild.bmp" while "bild.png" stays as it is. The existence test runs on that final
    // name.
    if (QFileInfo::exists(*name)
        && !askYes(dialogs, QStringLiteral("Überschreiben?"),
                   QStringLiteral("Datei existiert bereits. Überschreiben?"))) {
        // Declining the overwrite shows the notice and returns no name, the same result a caller
        // gets from a cancelled dialog.
        dialogs.message(Dialogs::Icon::Information, QStringLiteral("Abbruch"), QStringLiteral("Speichern abgebrochen."),
                        Dialogs::Buttons::Ok);
        return std::nullopt;
    }
    return name;
}

} // namespace CurrentPictureSaving
