// SPDX-License-Identifier: GPL-2.0-or-later
#include "QtPrinting.h"

// The quotes show where the text ends, so leading or trailing spaces and an empty string can be
// seen in a failure message.
void PrintTo(const QString& value, std::ostream* os)
{
    *os << '"' << value.toStdString() << '"';
}

// Written as the top-left corner and size rather than two corners, so a width off by one is plain
// to see.
void PrintTo(const QRect& value, std::ostream* os)
{
    *os << "QRect(" << value.x() << ", " << value.y() << ", " << value.width() << " x " << value.height() << ')';
}

void PrintTo(const QRectF& value, std::ostream* os)
{
    *os << "QRectF(" << value.x() << ", " << value.y() << ", " << value.width() << " x " << value.height() << ')';
}

void PrintTo(const QSize& value, std::ostream* os)
{
    *os << "QSize(" << value.width() << " x " << value.height() << ')';
}

// Only the size and the numeric QImage::Format value are printed, never the pixels.
void PrintTo(const QImage& value, std::ostream* os)
{
    *os << "QImage(" << value.width() << " x " << value.height() << ", format " << int(value.format()) << ')';
}

void PrintTo(const TwipsRect& value, std::ostream* os)
{
    *os << "TwipsRect(left " << value.left << ", top " << value.top << ", " << value.width << " x " << value.height
        << ')';
}
