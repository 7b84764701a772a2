// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QSizeF>

#include <cstdint>
#include <optional>

#include "core/layout/DrawingGroup.h"

// Turning by the picture: the tick "Bild um 90° drehen" (0 or 1) that lays the picture's
// longer side along the longer side of its frame, for a picture of `loaded` size as it was
// loaded (any unit), print format `format` (1 … 9) and the way the slot's frame lies on the
// page. Nothing when there is no such side to go by: a square picture or frame, an empty
// picture, no format; the tick then stays as it is.
std::optional<std::uint8_t> rotateForFrame(const QSizeF& loaded, int format, DrawingGroup group);
