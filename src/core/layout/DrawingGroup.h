// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// Which way a filled slot's frame lies on the page; it decides which copy of the slot's
// picture the page preview and printing draw.
enum class DrawingGroup {
    Upright, // small formats, and "7cm x 10cm" outside the three across-lying arrangements
    Across,  // large formats, and "7cm x 10cm" in the across-lying arrangements
};
