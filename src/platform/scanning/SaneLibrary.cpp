// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/scanning/SaneLibrary.h"

#include <optional>

const SaneLibrary* SaneLibrary::get(QString* problem)
{
    static OnDemandLibrary library(KALEOFORM_LIBSANE_FILE);
    // The lambda runs only at the first call; its outcome is kept, so after a failed load every
    // later call returns nullptr without trying again and only fills *problem from the library.
    static const std::optional<SaneLibrary> loaded = []() -> std::optional<SaneLibrary> {
        SaneLibrary functions;
        if (!(KALEOFORM_SANE_FUNCTIONS(ON_DEMAND_RESOLVE) true))
            return std::nullopt;
        return functions;
    }();
    if (!loaded && problem)
        *problem = QStringLiteral("Die Scanner-Unterstützung (SANE) fehlt: %1").arg(library.problem());
    return loaded ? &*loaded : nullptr;
}
