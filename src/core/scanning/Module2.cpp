// SPDX-License-Identifier: GPL-2.0-or-later
#include "core/scanning/Module2.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstring>

#include "core/dialogs/Dialogs.h"

namespace Module2 {

namespace {

constexpr qsizetype kInputHeaderSize = 138; // 14-byte file header + 124-byte version-5 header
constexpr qsizetype kOutputHeaderSize = 54; // 14-byte file header + 40-byte classic header
constexpr char kPixelOffsetByte = char(138);
constexpr char kTwentyFourBit = 24;

struct Input {
    QByteArray header;
    QByteArray pixels;
};

Refusal readInput(QIODevice& source, Input& input)
{
    input.header.resize(kInputHeaderSize);
    const qint64 headerRead = source.read(input.header.data(), kInputHeaderSize);
    if (headerRead < 0)
        return Refusal::Unreadable;
    if (headerRead < kInputHeaderSize)
        return Refusal::TooShort;
    if (input.header.at(10) != kPixelOffsetByte)
        return Refusal::PixelOffset;
    if (input.header.at(28) != kTwentyFourBit)
        return Refusal::NotTwentyFourBit;
    if (input.header.at(30) != 0)
        return Refusal::Compressed;
    // The pixel data goes across in one piece.
    input.pixels = source.readAll();
    if (!source.isSequential() && input.pixels.size() != source.size() - kInputHeaderSize)
        return Refusal::Unreadable;
    return Refusal::None;
}

// The file size written the way the program always has: the length in upper-case hexadecimal
// digits, paired from the right, each pair turned into one byte, least significant first.
void writeSizeField(QByteArray& header, qint64 length)
{
    QString digits = QString::number(length, 16).toUpper();
    for (qsizetype offset = 2; offset < 6 && !digits.isEmpty(); ++offset) {
        const qsizetype pairLength = std::min<qsizetype>(2, digits.size());
        header[offset] = char(HexPairToByte(digits.right(pairLength)));
        digits.chop(pairLength);
    }
}

QByteArray outputHeader(const QByteArray& input, qint64 outputLength)
{
    QByteArray header(kOutputHeaderSize, '\0');
    std::memcpy(header.data(), input.constData(), 2); // signature
    header[10] = char(kOutputHeaderSize);             // pixel-data offset
    header[14] = 40;                                  // information-header size
    std::memcpy(header.data() + 15, input.constData() + 15, 38);
    // The classic header ends where the input's reserved field does: its last byte takes the
    // place of the important-colours field's top byte.
    header[53] = input.at(137);
    for (qsizetype offset = 34; offset < 38; ++offset) // image size: left to the reader
        header[offset] = 0;
    writeSizeField(header, outputLength);
    return header;
}

bool writeOutput(const Input& input, QIODevice& destination)
{
    const QByteArray header = outputHeader(input.header, kOutputHeaderSize + input.pixels.size());
    return destination.write(header) == header.size() && destination.write(input.pixels) == input.pixels.size();
}

} // namespace

QString refusalText(Refusal refusal)
{
    const QString lead = QStringLiteral("Interner Programmfehler. Datei kann nicht umgewandelt werden: ");
    switch (refusal) {
    case Refusal::None:
        return {};
    case Refusal::Missing:
        return lead + QStringLiteral("Datei nicht existent.");
    case Refusal::TooShort:
        return lead + QStringLiteral("Datei ist zu kurz.");
    case Refusal::PixelOffset:
        return lead + QStringLiteral("Pixeldaten beginnen nicht bei Position 138.");
    case Refusal::NotTwentyFourBit:
        return lead + QStringLiteral("Datei ist nicht vom Typ 24-Bit.");
    case Refusal::Compressed:
        return lead + QStringLiteral("Datei ist komprimiert.");
    case Refusal::Unreadable:
        return lead + QStringLiteral("Datei kann nicht gelesen werden.");
    case Refusal::Unwritable:
        return lead + QStringLiteral("Zieldatei kann nicht geschrieben werden.");
    }
    return {};
}

int HexPairToByte(const QString& text)
{
    if (text.size() > 2)
        return 0;
    int value = 0;
    // Character by character: a whole text upper-cased may grow ("ß" becomes "SS").
    for (const QChar original : text) {
        const QChar c = original.toUpper();
        int digit = 0;
        if (c >= QLatin1Char('1') && c <= QLatin1Char('9'))
            digit = c.unicode() - '0';
        else if (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
            digit = c.unicode() - 'A' + 10;
        value = value * 16 + digit;
    }
    return value;
}

Refusal convert(QIODevice& source, QIODevice& destination)
{
    Input input;
    if (const Refusal refusal = readInput(source, input); refusal != Refusal::None)
        return refusal;
    return writeOutput(input, destination) ? Refusal::None : Refusal::Unwritable;
}

void ConvertScanBmp(const QString& source, const QString& destination, Dialogs& dialogs)
{
    const auto refuse = [&dialogs](Refusal refusal) {
        dialogs.message(Dialogs::Icon::Error, QStringLiteral("Fehler"), refusalText(refusal), Dialogs::Buttons::Ok);
    };
    // Afterwards the destination exists only if this conversion wrote it: a file left from an
    // earlier run must not pass for a converted scan.
    if (QFileInfo::exists(destination))
        QFile::remove(destination);
    if (!QFileInfo::exists(source)) {
        refuse(Refusal::Missing);
        return;
    }

    QFile input(source);
    Input read;
    Refusal refusal = input.open(QIODevice::ReadOnly) ? readInput(input, read) : Refusal::Unreadable;
    input.close();
    if (refusal == Refusal::None) {
        // Written beside the destination and renamed at the end, so a failed write leaves none.
        QSaveFile output(destination);
        if (!output.open(QIODevice::WriteOnly) || !writeOutput(read, output) || !output.commit())
            refusal = Refusal::Unwritable;
    }
    if (refusal != Refusal::None)
        refuse(refusal);
}

} // namespace Module2
