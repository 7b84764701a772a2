// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QImage>

// The image as Format_RGB32, any transparent parts laid on white: pictures are printed and
// saved as BMP opaquely, so they are kept that way from the start.
QImage opaqueOnWhite(const QImage& image);
