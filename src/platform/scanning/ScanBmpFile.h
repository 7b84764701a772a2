// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryFile>

// Writes a scanned picture, line by line as it arrives, into a 24-bit uncompressed BMP file
// with the 124-byte version-5 information header and the pixel data at offset 138, rows
// bottom-up as BMP readers expect them. The lines wait in a scratch file in the file's folder
// until the last one is in, since a scanner may not say beforehand how many will come; the
// scratch file has no name where the system allows it, else the file's name followed by
// kScratchSuffix.
//
// The file appears at its path only when finish() succeeds; until then, and after abandon()
// or a failure, an existing file of that name is left as it was.
class ScanBmpFile {
public:
    static constexpr qsizetype kPixelOffset = 138;
    // What follows the file's name in the name of its scratch file; a process that ends in the
    // middle of a scan leaves it behind.
    static inline const QString kScratchSuffix = QStringLiteral(".teil-XXXXXX");

    ScanBmpFile(QString path, int width, int dotsPerInch);

    bool open();
    // One row of `width` pixels, blue, green and red per pixel, top row first.
    bool appendRow(const uchar* bgr);
    // Writes the file with the rows appended so far.
    bool finish();
    void abandon();

    int rows() const { return m_rows; }

    // The header for `rows` bottom-up rows of `width` pixels.
    static QByteArray header(int width, int rows, int dotsPerInch);

private:
    QString m_path;
    QTemporaryFile m_scratch;
    int m_width;
    int m_dotsPerInch;
    int m_rows = 0;
    QByteArray m_row;
};
