// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/printing/CupsLibrary.h"

#include <optional>

const CupsLibrary* CupsLibrary::get()
{
    // The static is set only on the first call, so a failed load is kept and never retried. Every
    // later call gets the same pointer or null.
    static const std::optional<CupsLibrary> loaded = []() -> std::optional<CupsLibrary> {
        OnDemandLibrary library(KALEOFORM_LIBCUPS_FILE);
        CupsLibrary functions;
        if (!(KALEOFORM_CUPS_FUNCTIONS(ON_DEMAND_RESOLVE) true))
            return std::nullopt;
        return functions;
    }();
    return loaded ? &*loaded : nullptr;
}
