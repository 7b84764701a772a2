// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>

class Dialogs;
class QIODevice;

// The BMP normaliser for scanned pictures. The scanner writes a 24-bit uncompressed BMP with
// the 124-byte version-5 information header, pixel data at offset 138; the normaliser turns it
// into the same picture with the classic 40-byte information header and pixel data at 54, the
// form every BMP reader knows. Pixel bytes, rows, row order and padding are copied unchanged,
// so the output is 84 bytes shorter than the input.
namespace Module2 {

// Why an input is not converted. The first check that fails decides.
enum class Refusal {
    None,
    Missing,          // the source file does not exist
    TooShort,         // shorter than the 138 bytes of file and information header
    PixelOffset,      // lowest byte of the pixel-data offset is not 138
    NotTwentyFourBit, // lowest byte of the bits-per-pixel field is not 24
    Compressed,       // lowest byte of the compression field is not 0
    Unreadable,       // the source cannot be opened or read
    Unwritable,       // the destination cannot be written
};

// "Interner Programmfehler. Datei kann nicht umgewandelt werden: " and the reason.
QString refusalText(Refusal refusal);

// A hexadecimal number of at most two digits: 16 × the first digit's value + the second's.
// "1"–"9" and "A"–"F" (either case) count, every other character counts 0; an empty text and
// one of three or more characters give 0.
int HexPairToByte(const QString& text);

// Reads the whole input from `source` and, unless it is refused, writes the whole output to
// `destination` from its current position. Only the three single bytes at offsets 10, 28 and
// 30 are examined; the input is never read past its end.
Refusal convert(QIODevice& source, QIODevice& destination);

// Converts the file `source` into the file `destination`. A refusal shows its message (error
// icon, "Fehler") through `dialogs` and leaves no new destination behind; the caller learns
// the outcome from whether the destination exists. An existing destination is replaced.
void ConvertScanBmp(const QString& source, const QString& destination, Dialogs& dialogs);

} // namespace Module2
