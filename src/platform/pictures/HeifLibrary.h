// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>

#include <libheif/heif.h>

#include "platform/base/OnDemandLibrary.h"

#define KALEOFORM_HEIF_FUNCTIONS(F)                                                                                    \
    F(heif_init)                                                                                                       \
    F(heif_context_alloc)                                                                                              \
    F(heif_context_free)                                                                                               \
    F(heif_context_read_from_file)                                                                                     \
    F(heif_context_get_primary_image_handle)                                                                           \
    F(heif_image_handle_release)                                                                                       \
    F(heif_image_handle_get_width)                                                                                     \
    F(heif_image_handle_get_height)                                                                                    \
    F(heif_image_handle_has_alpha_channel)                                                                             \
    F(heif_image_handle_get_color_profile_type)                                                                        \
    F(heif_image_handle_get_raw_color_profile_size)                                                                    \
    F(heif_image_handle_get_raw_color_profile)                                                                         \
    F(heif_decode_image)                                                                                               \
    F(heif_image_release)                                                                                              \
    F(heif_image_get_width)                                                                                            \
    F(heif_image_get_height)                                                                                           \
    F(heif_image_get_plane_readonly)

// The functions of libheif the HEIF reader calls. libheif links the HEVC, AV1 and other
// codecs, so it is loaded the first time a HEIF file is read, not at the program's start.
struct HeifLibrary {
    KALEOFORM_HEIF_FUNCTIONS(ON_DEMAND_FUNCTION)

    // libheif, loaded and initialised on the first call; nullptr when it cannot be loaded, and
    // then a German reason in *problem.
    static const HeifLibrary* get(QString* problem);
};
