// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/pictures/WmfText.h"

#include "platform/base/Windows1252.h"

namespace {

// Nine words of fixed fields come before the face name. The font takes height, width, escapement
// and weight from words 0, 1, 2 and 4, and its flags from bytes 10, 11, 12 and 17.
constexpr qsizetype kFontFixedWords = 9; // the fields before the face name
constexpr qsizetype kFaceBytes = 32;
constexpr quint16 kOpaque = 0x0002;
constexpr quint16 kClipped = 0x0004;

// Rounds a byte count up to whole 16-bit words, because strings are padded to an even length: 5
// bytes take 3 words.
qsizetype wordsFor(qsizetype bytes)
{
    return (bytes + 1) / 2;
}

QString textOf(QByteArrayView bytes)
{
    return Windows1252::toUnicode(bytes);
}

} // namespace

std::optional<WmfFont> readWmfFont(const WmfRecord& record)
{
    if (!record.has(kFontFixedWords))
        return std::nullopt;
    WmfFont font;
    font.height = record.s16(0);
    font.width = record.s16(1);
    font.escapement = record.s16(2);
    font.weight = record.s16(4);
    const QByteArrayView bytes = record.params;
    font.italic = bytes[10] != 0;
    font.underline = bytes[11] != 0;
    font.strikeOut = bytes[12] != 0;
    font.pitchAndFamily = quint8(bytes[17]);
    // The face name is at most 32 bytes, or fewer when the record ends sooner. It stops at its
    // first zero byte; without one, all of those bytes are kept.
    QByteArrayView face = record.tail(kFontFixedWords).first(std::min(kFaceBytes, bytes.size() - kFontFixedWords * 2));
    const qsizetype end = face.indexOf('\0');
    if (end >= 0)
        face = face.first(end);
    font.face = textOf(face);
    return font;
}

std::optional<WmfText> readTextOut(const WmfRecord& record)
{
    const qsizetype length = record.u16(0);
    // The padded string comes before the coordinates, and y comes before x. For a 5-byte string, y
    // is word 4 and x is word 5, so the record must hold 6 words.
    const qsizetype stringWords = wordsFor(length);
    if (!record.has(1 + stringWords + 2))
        return std::nullopt;
    WmfText text;
    text.text = textOf(record.params.sliced(2, length));
    text.origin = QPointF(record.s16(1 + stringWords + 1), record.s16(1 + stringWords));
    return text;
}

std::optional<WmfText> readExtTextOut(const WmfRecord& record)
{
    if (!record.has(4))
        return std::nullopt;
    WmfText text;
    // Word 0 is y and word 1 is x, followed by the byte length and the option flags.
    text.origin = QPointF(record.s16(1), record.s16(0));
    const qsizetype length = record.u16(2);
    const quint16 options = record.u16(3);
    qsizetype word = 4;
    // The four box words are present only when either flag is set. They read as two corners, and
    // normalizing them gives a reversed box a positive size.
    if (options & (kOpaque | kClipped)) {
        if (!record.has(word + 4))
            return std::nullopt;
        text.opaqueBox = options & kOpaque;
        text.clipped = options & kClipped;
        text.box = QRectF(QPointF(record.s16(word), record.s16(word + 1)),
                          QPointF(record.s16(word + 2), record.s16(word + 3)))
                       .normalized();
        word += 4;
    }
    if (!record.has(word + wordsFor(length)))
        return std::nullopt;
    text.text = textOf(record.params.sliced(word * 2, length));
    word += wordsFor(length);
    // Advances are read only when the record holds one word for each byte of the string. Otherwise
    // the list stays empty and the font's own widths apply.
    if (record.has(word + length)) {
        text.advances.reserve(length);
        for (qsizetype i = 0; i < length; ++i)
            text.advances.append(record.s16(word + i));
    }
    return text;
}
