#pragma once

#include <QImage>
#include <QSizeF>

// A picture as the program keeps it: the decoded image plus its natural size in himetric
// (0.01 mm). Bitmaps count 96 pixels per inch; a metafile reports its own bounds. An empty
// picture (null image) shows nothing.
struct Picture {
    QImage image;
    QSizeF himetric;

    bool isEmpty() const { return image.isNull(); }

    static Picture fromImage(QImage image);
    static Picture empty() { return {}; }
};
