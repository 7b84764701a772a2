// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/scanning/SaneStatusText.h"

#include <sane/sane.h>

// Callers such as reasonFor in the session treat the empty result for GOOD and for any code not
// listed here as the cue to build their own text from the library's status string instead.
QString saneStatusReason(int status)
{
    switch (status) {
    case SANE_STATUS_GOOD:
        return {};
    case SANE_STATUS_UNSUPPORTED:
        return QStringLiteral("Das Gerät unterstützt diesen Vorgang nicht.");
    case SANE_STATUS_CANCELLED:
        return QStringLiteral("Das Einlesen wurde abgebrochen.");
    case SANE_STATUS_DEVICE_BUSY:
        return QStringLiteral("Das Gerät ist belegt. Bitte versuchen Sie es später noch einmal.");
    case SANE_STATUS_INVAL:
        return QStringLiteral("Das Gerät hat eine Einstellung nicht angenommen.");
    case SANE_STATUS_EOF:
        return QStringLiteral("Das Gerät hat keine Bilddaten geliefert.");
    case SANE_STATUS_JAMMED:
        return QStringLiteral("Im Vorlageneinzug ist Papier gestaut.");
    case SANE_STATUS_NO_DOCS:
        return QStringLiteral("Im Vorlageneinzug liegt keine Vorlage.");
    case SANE_STATUS_COVER_OPEN:
        return QStringLiteral("Die Abdeckung des Geräts ist offen.");
    case SANE_STATUS_IO_ERROR:
        return QStringLiteral("Bei der Übertragung vom Gerät ist ein Fehler aufgetreten.");
    case SANE_STATUS_NO_MEM:
        return QStringLiteral("Es ist nicht genug Speicher frei.");
    case SANE_STATUS_ACCESS_DENIED:
        return QStringLiteral("Der Zugriff auf das Gerät wurde verweigert.");
    }
    return {};
}

QString cancelledScanReason()
{
    // Taken from the same table, so a scan the user stopped and one the device reports as
    // cancelled give the same sentence.
    return saneStatusReason(SANE_STATUS_CANCELLED);
}
