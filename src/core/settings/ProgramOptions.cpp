// SPDX-License-Identifier: GPL-2.0-or-later
#include "core/settings/ProgramOptions.h"

#include <QList>

namespace {

const QByteArray kSection = QByteArrayLiteral("[Optionen]");
const QByteArray kTurnKey = QByteArrayLiteral("BilderAutomatischDrehen");

} // namespace

ProgramOptions ProgramOptions::fromText(const QByteArray& text)
{
    ProgramOptions options;
    for (const QByteArray& line : text.split('\n')) {
        const qsizetype equals = line.indexOf('=');
        // Only this one key is read, in any section or none. The key is trimmed before comparing,
        // and trimming also drops a '\r' from CRLF text.
        if (equals < 0 || line.left(equals).trimmed() != kTurnKey)
            continue;
        const QByteArray value = line.mid(equals + 1).trimmed();
        // Any value other than "1" or "0" leaves the earlier setting. If the key appears more than
        // once, the last valid line wins.
        if (value == "1")
            options.turnPicturesByShape = true;
        else if (value == "0")
            options.turnPicturesByShape = false;
    }
    return options;
}

QByteArray ProgramOptions::toText() const
{
    // Writes the section and this one key only. Other keys in an existing file are not carried
    // over by this text.
    return kSection + '\n' + kTurnKey + '=' + (turnPicturesByShape ? '1' : '0') + '\n';
}
