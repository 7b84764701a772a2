// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QImage>

// Photos from phones and cameras often carry a colour profile of their own (Display P3, Adobe
// RGB): the same numbers mean more saturated colours there than in sRGB, the space the screen
// and the printer driver take every picture in. Such a picture is converted to sRGB once, when
// it is read, so the preview, the saved BMP and the print all show the colours it was made
// with. A picture without an embedded profile is taken as sRGB and left as it is.
QImage inSrgb(QImage image);
