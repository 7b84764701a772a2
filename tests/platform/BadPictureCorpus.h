// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// Writes damaged and hostile picture files into `directory` and returns their names: empty,
// truncated, header-only and garbage files of each of the five kinds, files whose headers
// claim 60000 x 60000 pixels, metafiles of an enormous physical size, broken metafile
// records, and files of other kinds under picture names. Every file must be refused by
// loadPicture() at its natural size. The names starting with "huge-" are metafiles that are
// sound apart from their size: they load when drawn reduced.
QStringList writeBadPictureCorpus(const QString& directory);
