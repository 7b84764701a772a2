// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>

// A name as German messages quote it: „name“.
inline QString inGermanQuotes(const QString& name)
{
    return QStringLiteral("„%1“").arg(name);
}
