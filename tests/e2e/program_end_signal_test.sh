#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Ends the installed program on a virtual screen with SIGTERM and with SIGHUP, as the system does
# when it shuts down or the user logs out: the program ends normally, writes its settings as on
# Ctrl+Q and leaves no private temporary folder behind.
# Usage: program_end_signal_test.sh path/to/kaleoform version
set -euo pipefail

binary=$1
export KALEOFORM_VERSION=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Laid out as installed: the executable in bin/, its data folder in share/kaleoform, so that the
# scan files go to a private temporary folder.
mkdir -p "$work/bin" "$work/share/kaleoform" "$work/tmp" "$work/config"
cp "$binary" "$work/bin/kaleoform"

export KALEOFORM_SIGNAL_DIR=$work
KALEOFORM_E2E_SCRIPTS=$(dirname "$(readlink -f "$0")")
export KALEOFORM_E2E_SCRIPTS
unset QT_QPA_PLATFORM
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  set -euo pipefail
  source "$KALEOFORM_E2E_SCRIPTS/main_window_shown.sh"
  export TMPDIR="$KALEOFORM_SIGNAL_DIR/tmp" XDG_CONFIG_HOME="$KALEOFORM_SIGNAL_DIR/config"
  settings="$XDG_CONFIG_HOME/Kaleoform/Kaleoform V${KALEOFORM_VERSION%.*}.ini"
  for signal in TERM HUP; do
    rm -f "$settings"
    "$KALEOFORM_SIGNAL_DIR/bin/kaleoform" 2>"$KALEOFORM_SIGNAL_DIR/stderr.txt" &
    pid=$!
    wait_for_main_window "$settings"
    [ -n "$window" ] || { echo "no window titled Kaleoform V$KALEOFORM_VERSION"; kill -KILL "$pid"; exit 1; }
    ls "$TMPDIR" | grep -q "^kaleoform-" || { echo "no private temporary folder while running"; kill -KILL "$pid"; exit 1; }
    rm "$settings"
    kill -"$signal" "$pid"
    for _ in $(seq 1 50); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.2
    done
    if kill -0 "$pid" 2>/dev/null; then echo "SIG$signal did not end the program"; kill -KILL "$pid"; exit 1; fi
    wait "$pid" || { echo "SIG$signal: the program did not end normally"; cat "$KALEOFORM_SIGNAL_DIR/stderr.txt"; exit 1; }
    [ "$(stat -c %s "$settings" 2>/dev/null || echo 0)" = 44 ] || { echo "SIG$signal: settings not written"; exit 1; }
    if ls "$TMPDIR" | grep -q "^kaleoform-"; then echo "SIG$signal: private temporary folder left behind"; exit 1; fi
    echo "SIG$signal: settings written, temporary folder removed"
  done
'
