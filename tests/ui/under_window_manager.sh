#!/usr/bin/env bash
# Runs a test program on a real X server (Xvfb) under the openbox window manager, where windows
# are exposed, painted and stacked as on a user's desktop. Exit 77 (skipped) without them.
set -u
if ! command -v Xvfb >/dev/null || ! command -v openbox >/dev/null; then
  echo "Xvfb or openbox is missing"
  exit 77
fi
work=$(mktemp -d)
# HV_TEST_DISPLAY names the display number to take; otherwise Xvfb picks a free one.
if [ -n "${HV_TEST_DISPLAY:-}" ]; then
  Xvfb ":$HV_TEST_DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  ready() { [ -S "/tmp/.X11-unix/X$HV_TEST_DISPLAY" ] && echo "$HV_TEST_DISPLAY" >"$work/display"; }
else
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
  xvfb=$!
  ready() { [ -s "$work/display" ]; }
fi
finish() {
  [ -n "${wm:-}" ] && kill "$wm" 2>/dev/null
  kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap finish EXIT
for _ in $(seq 200); do ready && break; sleep 0.05; done
if ! ready; then echo "Xvfb did not start"; exit 1; fi
export DISPLAY=":$(cat "$work/display")"
# openbox runs its start-up command once it manages the screen.
openbox --sm-disable --startup "touch $work/wm-ready" >/dev/null 2>&1 &
wm=$!
for _ in $(seq 200); do [ -e "$work/wm-ready" ] && break; sleep 0.05; done
if [ ! -e "$work/wm-ready" ]; then echo "openbox did not start"; exit 1; fi
QT_QPA_PLATFORM=xcb "$@"
