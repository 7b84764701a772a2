// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QImage>
#include <QRect>
#include <QString>

#include <ostream>

#include "core/units/TwipsRect.h"

// Readable GoogleTest failure output for the Qt and program types the tests compare.
void PrintTo(const QString& value, std::ostream* os);
void PrintTo(const QRect& value, std::ostream* os);
void PrintTo(const QRectF& value, std::ostream* os);
void PrintTo(const QSize& value, std::ostream* os);
void PrintTo(const QImage& value, std::ostream* os);
void PrintTo(const TwipsRect& value, std::ostream* os);
