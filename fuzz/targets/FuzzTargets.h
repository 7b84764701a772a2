// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArrayView>

// The parsers of outside bytes, each fed one input and checked for what must hold whatever the
// bytes are. A memory or undefined-behaviour fault shows through the sanitizers the fuzzers and
// the sanitizer build run with; a broken promise makes the function return false. The libFuzzer
// targets in fuzz/ call these, and the normal test suite replays each seed corpus through them.
// They need a QGuiApplication (metafile text needs fonts).
namespace FuzzTargets {

// The picture loader on a file holding the bytes, at its natural size and reduced as the open
// step reduces: a picture or a German reason, never both or neither.
bool pictureFile(QByteArrayView input);

// The WMF reader and player on their own: the bytes as a whole file and, when they are none,
// as records after a standard header; drawn small.
bool wmfPlayer(QByteArrayView input);

// The EMF reader and player on their own: the bytes as a whole file and, when they are none,
// as records after a header; drawn small.
bool emfFile(QByteArrayView input);

// The 44-byte settings record and the window place made of it: a decoded record encodes to the
// same bytes, and a usable place ends up on a screen.
bool settingsRecord(QByteArrayView input);

// The BMP normaliser: converted, the output is the input without its 84 extra header bytes;
// refused, nothing is written. HexPairToByte of the bytes as text stays a byte.
bool bmpNormaliser(QByteArrayView input);

} // namespace FuzzTargets
