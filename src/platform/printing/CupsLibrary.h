// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>

#include <cups/cups.h>

#include "platform/base/OnDemandLibrary.h"

#define KALEOFORM_CUPS_FUNCTIONS(F)                                                                                    \
    F(cupsServer)                                                                                                      \
    F(ippPort)                                                                                                         \
    F(cupsEncryption)                                                                                                  \
    F(httpConnect2)                                                                                                    \
    F(httpSetTimeout)                                                                                                  \
    F(httpClose)                                                                                                       \
    F(cupsGetNamedDest)                                                                                                \
    F(cupsGetOption)                                                                                                   \
    F(cupsFreeDests)                                                                                                   \
    F(cupsLastError)

// The functions of libcups the program calls itself. libcups links the encryption, Kerberos and
// service discovery libraries, so it is loaded the first time the program prints or sets up
// the printer, not at its start (Qt's own printing support loads it then as well).
struct CupsLibrary {
    KALEOFORM_CUPS_FUNCTIONS(ON_DEMAND_FUNCTION)

    // libcups, loaded on the first call; nullptr when it cannot be loaded.
    static const CupsLibrary* get();
};
