# SPDX-License-Identifier: GPL-2.0-or-later
# Sourced by the scripts that start the real program on a virtual screen.
# wait_for_main_window SETTINGS_FILE: waits up to 20 s until the main window is shown and the
# settings file exists; sets `window` to the window's id (empty when it never came). The
# window is found by its title, which names KALEOFORM_VERSION.
wait_for_main_window() {
  window=""
  for _ in $(seq 1 100); do
    window=$(xdotool search --name "^Kaleoform V${KALEOFORM_VERSION//./\\.}$" 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && [ -f "$1" ] && return 0
    sleep 0.2
  done
  return 0
}
