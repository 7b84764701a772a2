#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The libraries the program loads when it first needs them (libheif with its codecs, libcups)
# are no link-time needs of the executable: otherwise the system loads them, and all they link,
# before the first window appears. Only the executable's own entries count. The scanner library
# (SANE) is not the program's at all: only its scan helper, kaleoform-scan, loads it, neither
# linked nor through a library the program links.
# Usage: program_loads_on_demand_test.sh path/to/kaleoform
set -euo pipefail
needed=$(readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
[ -n "$needed" ] || { echo "readelf found no needed libraries in $1"; exit 1; }
loaded_at_start=$(grep -E '^lib(heif|sane|cups)\.' <<<"$needed" || true)
if [ -n "$loaded_at_start" ]; then
  echo "linked, so loaded at every start:" $loaded_at_start
  exit 1
fi
if ldd "$1" | grep -q 'libsane\.'; then
  echo "the program loads SANE itself; only its scan helper may:"
  ldd "$1" | grep 'libsane\.'
  exit 1
fi
if strings "$1" | grep -q 'libsane\.so'; then
  echo "the program names SANE's library, as if to load it itself"
  exit 1
fi
echo "libheif and libcups are loaded on demand, SANE only by the scan helper"
