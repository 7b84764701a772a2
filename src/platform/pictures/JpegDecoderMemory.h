// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// The most memory the JPEG decoder may take for one picture, whatever its header claims.
//
// The frame check of the picture loader refuses a progressive JPEG whose coefficient buffer
// would pass Qt's allocation limit; this bound holds also for a header that check reads
// differently from the decoder. The decoder reads it from its environment variable JPEGMEM
// each time it starts on a picture, and a picture that needs more fails to decode.
namespace JpegDecoderMemory {

// Bounds the decoder to Qt's allocation limit (QImageReader::allocationLimit()) plus room for
// its row buffers; no bound when that limit is switched off. Sets the variable for the whole
// process: call it at start, before any thread runs, and again after changing the limit.
void keepWithinAllocationLimit();

} // namespace JpegDecoderMemory
