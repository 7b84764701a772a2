// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QRgba64>

#include <optional>

// A 16-bit grey or RGB PNG that names one colour transparent (a tRNS chunk). Qt's reader
// turns such a picture into mixed-up, washed-out channels and leaves memory unwritten that
// the colour conversion then reads. So the file is read without that chunk, at 16 bits a
// channel, and the colour is made transparent here, matched on all its 16 bits.
class PngTransparentColour {
public:
    // Nothing for a PNG that is not such a picture (or no PNG at all).
    static std::optional<PngTransparentColour> of(QByteArrayView file);

    // The file without its tRNS chunk, for Qt's reader.
    const QByteArray& fileWithoutIt() const { return m_fileWithoutIt; }

    // `image` as read from fileWithoutIt(), with 8 bits a channel and alpha, the pixels of the
    // transparent colour fully transparent; its colour space kept.
    QImage appliedTo(const QImage& image) const;

private:
    PngTransparentColour(QByteArray fileWithoutIt, QRgba64 colour);

    QByteArray m_fileWithoutIt;
    QRgba64 m_colour;
};
