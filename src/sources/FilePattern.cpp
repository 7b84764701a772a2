// SPDX-License-Identifier: GPL-2.0-or-later
#include "sources/FilePattern.h"

FilePattern::FilePattern(const QString& pattern)
{
    // "*.gif;;*.jpg" gives two wildcards.
    const QStringList parts = pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        const QString wildcard = part.trimmed();
        // A part made only of spaces becomes empty after trimming and adds none.
        if (!wildcard.isEmpty())
            m_wildcards.append(QRegularExpression::fromWildcard(wildcard, Qt::CaseInsensitive));
    }
}

bool FilePattern::matches(const QString& fileName) const
{
    // A pattern with no wildcards matches no file name.
    for (const QRegularExpression& wildcard : m_wildcards) {
        if (wildcard.match(fileName).hasMatch())
            return true;
    }
    return false;
}
