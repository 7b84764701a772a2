// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QUrl>

// What a drop onto the main window may bring: one picture file on this machine, of a kind the
// open dialog lists (the same pattern, any case). Anything else, several files, a folder, a
// web address or text, is refused before it is dropped, so no message has to say so.
// Returns the file's path, or an empty string for a drop to refuse.
QString droppedPictureFile(const QList<QUrl>& urls);
