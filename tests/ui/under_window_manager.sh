#!/usr/bin/env bash
# Runs a test program on a real X server (Xvfb) under the openbox window manager, where windows
# are exposed, painted and stacked as on a user's desktop. Exit 77 (skipped) without them.
set -u
if ! command -v Xvfb >/dev/null || ! command -v openbox >/dev/null; then
  echo "Xvfb or openbox is missing"
  exit 77
fi
source "$(dirname "$0")/../../scripts/xvfb.sh"
work=$(mktemp -d)
trap 'stop_x; rm -rf "$work"' EXIT
# HV_TEST_DISPLAY names the display number to take; otherwise Xvfb picks a free one.
if ! start_xvfb 1280x1024 "$work" "${HV_TEST_DISPLAY:-}"; then echo "Xvfb did not start"; exit 1; fi
if ! start_openbox "$work"; then echo "openbox did not start"; exit 1; fi
QT_QPA_PLATFORM=xcb "$@"
