// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArrayView>
#include <QChar>
#include <QString>

// The Western European code page of older Windows programs: Latin-1 with printable characters
// (€, „, –, …) in place of the control codes 0x80 to 0x9F. Text in metafiles and file names
// from old media use it.
namespace Windows1252 {

QChar character(uchar byte);
QString toUnicode(QByteArrayView bytes);

} // namespace Windows1252
