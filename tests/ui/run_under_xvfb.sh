#!/usr/bin/env bash
# Runs a test program on an X server of its own (Xvfb) under the openbox window manager, so that
# its windows are real ones: maximised, restored and moved by a window manager. The display is
# HV_XVFB_DISPLAY (":131") when set, else the first free one. Exits 77 (skipped) without them.
set -uo pipefail
command -v Xvfb >/dev/null && command -v openbox >/dev/null || exit 77

work=$(mktemp -d)
xvfb_pid=""
wm_pid=""
cleanup() {
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

if [ -n "${HV_XVFB_DISPLAY:-}" ]; then
  Xvfb "$HV_XVFB_DISPLAY" -screen 0 1280x800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  display="$HV_XVFB_DISPLAY"
  sleep 0.5
else
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
  display=":$(head -n1 "$work/display")"
fi
kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log" >&2; exit 1; }

DISPLAY="$display" openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
sleep 1  # openbox takes over the screen

DISPLAY="$display" QT_QPA_PLATFORM=xcb "$@"
