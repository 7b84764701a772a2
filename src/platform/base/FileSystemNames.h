// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

// File names as the file system keeps them: bytes, mostly UTF-8, but names from old media may
// hold single Latin-1 bytes ("Gr\xf6\xdfe.jpg"). Qt drops such names from its folder listings
// and cannot open them, so the program reads folders and opens files through these functions.
//
// In the program such a name is a QString in which each byte that is not part of valid UTF-8
// stands as the lone surrogate U+DC80 + byte; encoding gives the same bytes back, so the name
// opens the same file. Shown to the user, those bytes read as Windows-1252.
namespace FileSystemNames {

QString decode(QByteArrayView bytes);
QByteArray encode(const QString& name);

// The name for the user's eyes: each stand-in byte as its Windows-1252 character.
QString displayed(const QString& name);

struct Entry {
    QString name;
    bool isFolder = false;
    bool isFile = false;
};

// The entries of a folder, "." and ".." left out, in no particular order; empty when it cannot
// be read. Symbolic links count as what they point to.
QList<Entry> entries(const QString& folder);

bool isFile(const QString& path);
// A folder the program may list and enter.
bool isOpenableFolder(const QString& path);

// A file descriptor open for reading (close-on-exec), or -1 with errno set.
int openForReading(const QString& path);

} // namespace FileSystemNames
