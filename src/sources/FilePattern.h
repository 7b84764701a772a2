// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QList>
#include <QRegularExpression>
#include <QString>

// A file list's pattern such as "*.gif;*.jpg": wildcard patterns separated by ";". File names
// are matched regardless of case, since files on Linux keep whatever case their maker gave them.
class FilePattern {
public:
    explicit FilePattern(const QString& pattern);

    bool matches(const QString& fileName) const;

private:
    QList<QRegularExpression> m_wildcards;
};
