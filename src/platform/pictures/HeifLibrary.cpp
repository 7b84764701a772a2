// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/pictures/HeifLibrary.h"

#include <optional>

const HeifLibrary* HeifLibrary::get(QString* problem)
{
    static OnDemandLibrary library(KALEOFORM_LIBHEIF_FILE);
    static const std::optional<HeifLibrary> loaded = []() -> std::optional<HeifLibrary> {
        HeifLibrary functions;
        if (!(KALEOFORM_HEIF_FUNCTIONS(ON_DEMAND_RESOLVE) true))
            return std::nullopt;
        // libheif keeps its decoders registered from here to the end of the program.
        functions.heif_init(nullptr);
        return functions;
    }();
    if (!loaded && problem)
        *problem = QStringLiteral("HEIF-Bilder können nicht gelesen werden: %1").arg(library.problem());
    return loaded ? &*loaded : nullptr;
}
