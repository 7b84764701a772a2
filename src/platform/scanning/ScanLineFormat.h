// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QtGlobal>

// How a scanner delivers the lines of a picture: grey or interleaved red, green and blue, with
// 1, 8 or 16 bits per sample (16-bit samples in the machine's byte order). Lines may carry
// unused bytes at their end.
struct ScanLineFormat {
    enum class Channels { Gray, Rgb };

    Channels channels = Channels::Rgb;
    int depth = 8;
    int pixelsPerLine = 0;
    int bytesPerLine = 0;

    // Whether toBgr() can turn such lines into BMP pixels.
    bool isSupported() const;

    // Writes the pixels of one line as a BMP stores them, blue, green and red per pixel
    // (pixelsPerLine × 3 bytes). Grey becomes three equal samples; 16-bit samples keep their
    // upper eight bits; a set bit of a 1-bit grey line is black, of a colour line full intensity.
    void toBgr(const uchar* line, uchar* bgr) const;
};
