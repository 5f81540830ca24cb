#!/usr/bin/env bash
# Checks the start-up watcher on a window whose finished frame comes late (bench/late_paint_window):
# the frame it counts must be the finished one, at or after the time it was drawn, and a program
# that never shows a window must fail the watch. Runs its own Xvfb (HV_BENCH_DISPLAY=N for :N).
set -euo pipefail
watch=$1 late=$2
source "$(dirname "$0")/../scripts/xvfb.sh"
scratch=$(mktemp -d)
trap 'stop_x; rm -rf "$scratch"' EXIT
start_xvfb 1024x768 "$scratch" "${HV_BENCH_DISPLAY:-}" || { echo "FAIL: Xvfb did not start"; exit 1; }
export QT_QPA_PLATFORM=xcb
fail() { echo "FAIL: $*"; exit 1; }

field() { sed -n "s/.*\b$1=\([^ ]*\).*/\1/p" <<<"$2"; }
at_least() { awk -v t="$1" -v m="$2" 'BEGIN {exit !(t >= m)}'; }

# Found by settling: the passing colours last 30 ms each, far below the settle time.
out=$("$watch" --settle 800 --save-frame "$scratch/frame.ppm" -- "$late" 300)
echo "$out"
at_least "$(field first_frame_ms "$out")" 300 || fail "counted before the finished frame was drawn"
# Every pixel of the counted frame is the finished colour (0, 0, 255).
header=$(head -c 15 "$scratch/frame.ppm" | head -n 2 | tr '\n' ' ')
[ "$header" = "P6 320 240 " ] || fail "the counted frame is not the window's: $header"
wrong=$(tail -c $((320 * 240 * 3)) "$scratch/frame.ppm" | od -An -v -tu1 -w3 |
        awk '$1 != 0 || $2 != 0 || $3 != 255' | wc -l)
[ "$wrong" -eq 0 ] || fail "$wrong pixels of the counted frame are not the finished colour"

# Found by its hash: the grey frame now rests longer than the settle time, and still does not count.
blue=$(field frame_hash "$out")
out=$("$watch" --settle 100 --expect "$blue" -- "$late" 500)
echo "$out"
at_least "$(field first_frame_ms "$out")" 500 || fail "a resting frame on the way was counted"
[ "$(field frame_hash "$out")" = "$blue" ] || fail "another frame than the expected one was counted"

if "$watch" --timeout 1500 -- sleep 3 2>/dev/null; then fail "a program without a window passed"; fi
echo "ok"
