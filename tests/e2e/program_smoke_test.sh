#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Starts the real program on a virtual screen, as a user would: it shows its main window,
# creates its 44-byte settings file beside itself at the first start, and ends on Ctrl+Q.
# Given the third argument, the same while the print server accepts connections but never
# answers (a daemon that hangs): the start asks the print server nothing.
# Usage: program_smoke_test.sh path/to/kaleoform version [path/to/silent_print_server]
set -euo pipefail

binary=$1
export KALEOFORM_VERSION=$2
silent_server=${3:-}
work=$(mktemp -d)
server_pid=""
cleanup() {
  [ -z "$server_pid" ] || kill "$server_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
cp "$binary" "$work/kaleoform"

if [ -n "$silent_server" ]; then
  "$silent_server" 110 >"$work/server.txt" &
  server_pid=$!
  for _ in $(seq 1 50); do
    [ -s "$work/server.txt" ] && break
    sleep 0.1
  done
  CUPS_SERVER=$(head -n 1 "$work/server.txt")
  [ -S "$CUPS_SERVER" ] || { echo "the silent print server did not start"; exit 1; }
  export CUPS_SERVER
fi

export KALEOFORM_SMOKE_DIR=$work
KALEOFORM_E2E_SCRIPTS=$(dirname "$(readlink -f "$0")")
export KALEOFORM_E2E_SCRIPTS
# The program must show on the virtual screen, also when the caller runs on Qt's offscreen
# platform.
unset QT_QPA_PLATFORM
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  set -euo pipefail
  source "$KALEOFORM_E2E_SCRIPTS/main_window_shown.sh"
  cd "$KALEOFORM_SMOKE_DIR"
  settings="$KALEOFORM_SMOKE_DIR/Kaleoform V${KALEOFORM_VERSION%.*}.ini"
  ./kaleoform 2>"$KALEOFORM_SMOKE_DIR/stderr.txt" &
  pid=$!
  wait_for_main_window "$settings"
  [ -n "$window" ] || { echo "no window titled Kaleoform V$KALEOFORM_VERSION"; kill "$pid"; exit 1; }
  [ "$(stat -c %s "$settings")" = 44 ] || { echo "settings file is not 44 bytes"; kill "$pid"; exit 1; }
  # Without a window manager nothing gives the window the keyboard: focus it directly.
  sleep 1
  xdotool windowfocus --sync "$window"
  rm "$settings"
  xdotool key ctrl+q
  for _ in $(seq 1 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.2
  done
  if kill -0 "$pid" 2>/dev/null; then echo "Ctrl+Q did not end the program"; kill "$pid"; exit 1; fi
  wait "$pid" || { echo "the program ended with an error"; cat "$KALEOFORM_SMOKE_DIR/stderr.txt"; exit 1; }
  [ "$(stat -c %s "$settings" 2>/dev/null || echo 0)" = 44 ] || { echo "Ctrl+Q did not write the settings file"; exit 1; }
  echo "window shown, settings written at start and at Ctrl+Q"
'
