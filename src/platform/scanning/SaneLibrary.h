// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>

#include <sane/sane.h>

#include "platform/base/OnDemandLibrary.h"

#define KALEOFORM_SANE_FUNCTIONS(F)                                                                                    \
    F(sane_init)                                                                                                       \
    F(sane_exit)                                                                                                       \
    F(sane_get_devices)                                                                                                \
    F(sane_open)                                                                                                       \
    F(sane_close)                                                                                                      \
    F(sane_get_option_descriptor)                                                                                      \
    F(sane_control_option)                                                                                             \
    F(sane_get_parameters)                                                                                             \
    F(sane_start)                                                                                                      \
    F(sane_read)                                                                                                       \
    F(sane_cancel)                                                                                                     \
    F(sane_get_select_fd)                                                                                              \
    F(sane_strstatus)

// The functions of SANE the scan sessions call. SANE links USB, XML and device libraries, so it
// is loaded the first time a scan starts, not at the program's start.
struct SaneLibrary {
    KALEOFORM_SANE_FUNCTIONS(ON_DEMAND_FUNCTION)

    // SANE, loaded on the first call; nullptr when it cannot be loaded, and then a German
    // reason in *problem.
    static const SaneLibrary* get(QString* problem);
};
