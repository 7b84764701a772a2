// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/base/SystemErrorText.h"

#include <cerrno>
#include <cstring>

// Related codes share one sentence: no space with exceeded quota, denied access with missing
// permission, a busy file with a busy executable, and the per-process open-file limit with the
// system-wide one.
QString germanSystemError(int errorNumber)
{
    switch (errorNumber) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("Auf dem Datenträger ist nicht genug Platz.");
    case EFBIG:
        return QStringLiteral("Die Datei würde zu groß.");
    case EACCES:
    case EPERM:
        return QStringLiteral("Der Zugriff wurde verweigert.");
    case EROFS:
        return QStringLiteral("Der Datenträger ist schreibgeschützt.");
    case ENOENT:
        return QStringLiteral("Der Ordner oder die Datei existiert nicht.");
    case ENOTDIR:
        return QStringLiteral("Ein Teil des Pfades ist kein Ordner.");
    case EISDIR:
        return QStringLiteral("An dieser Stelle steht ein Ordner.");
    case ENAMETOOLONG:
        return QStringLiteral("Der Name ist zu lang.");
    case EIO:
        return QStringLiteral("Der Datenträger meldet einen Ein-/Ausgabefehler.");
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("Die Datei wird gerade benutzt.");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("Es sind zu viele Dateien geöffnet.");
    case ENOMEM:
        return QStringLiteral("Es ist nicht genug Arbeitsspeicher frei.");
    default:
        break;
    }
    // Any other code falls through to here, including zero and negative numbers. The text gives
    // the number and then strerror's wording, converted from the local encoding, whose language
    // follows the process locale and not this function.
    return QStringLiteral("Systemfehler %1: %2")
        .arg(errorNumber)
        .arg(QString::fromLocal8Bit(std::strerror(errorNumber)));
}
