#!/usr/bin/env bash
# Start-up as a user sees it, on an X server of its own (Xvfb), with no window manager and under
# openbox: process start to the first frame of the launcher's splash window actually on the
# screen, against a bare Qt window that runs its event loop and paints (bench/bare_window.cpp).
# The two run interleaved, the order swapped every round; medians and spread are printed with the
# ratio. A frame counts once its pixels read back from the X server are the program's finished
# frame, found beforehand by a run that waits until they stop changing. The launcher's run is its
# real start (main window loaded hidden, the sound system); its folder search finds the
# modification folder, as an admin's does. Also the peak memory of both
# over a full start, and the launcher's after the main window and both dialogs were opened.
# Targets: first frame at most 1.15 times the bare window's, peak memory at most 1.35 times.
#
#   bench/startup_timing.sh [build folder]   HV_TIMING_RUNS rounds (25), HV_DIALOG_RUNS (5);
#   HV_BENCH_DISPLAY=N uses display :N, otherwise the X server takes a free one.
set -euo pipefail
build=$(cd "${1:-build-bench}" && pwd)
rounds=${HV_TIMING_RUNS:-25}
dialog_rounds=${HV_DIALOG_RUNS:-5}
program="$build/program/hvlaunch"
bare="$build/bench/hv_bare_window"
watch="$build/bench/hv_first_frame"
for exe in "$program" "$bare" "$watch"; do
  [ -x "$exe" ] || { echo "missing $exe (configure with -DHV_BENCH=ON)"; exit 1; }
done
command -v Xvfb >/dev/null || { echo "Xvfb is missing (scripts/install-deps.sh)"; exit 1; }

source "$(dirname "$0")/../scripts/xvfb.sh"
scratch=$(mktemp -d)
trap 'stop_x; rm -rf "$scratch"' EXIT

# The X server.
start_xvfb 1280x1024 "$scratch" "${HV_BENCH_DISPLAY:-}" || { echo "Xvfb did not start"; exit 1; }

# The user: a home folder (the launcher's drive C:) that holds the modification folder.
mkdir -p "$scratch/home/quake2/halvorin" "$scratch/run"
chmod 700 "$scratch/run"
: >"$scratch/home/quake2/halvorin/pak0.pak"
export HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/run" QT_QPA_PLATFORM=xcb
# The real start, not the shortened one some builds offer for other measurements.
unset HV_QUIT_AFTER_SPLASH

# One watched run: prints the watcher's figures. A run that fails is said and run once more
# (the summary counts them); a second failure ends the benchmark.
: >"$scratch/failures"
run() {
  local out
  for attempt in 1 2; do
    if out=$("$watch" --timeout 30000 "$@" 2>"$scratch/stderr"); then echo "$out"; return; fi
    echo "run failed: $(grep hv_first_frame "$scratch/stderr")" >&2
    echo x >>"$scratch/failures"
  done
  exit 1
}
field() { sed -n "s/.*\\b$1=\\([^ ]*\\).*/\\1/p" <<<"$2"; }

# "median p25 p75 min max" of numbers on standard input.
stats() {
  sort -g | awk '{a[NR] = $1} END {
    n = NR
    m = (n % 2) ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
    lo = a[int((n - 1) * 0.25) + 1]; hi = a[int((n - 1) * 0.75 + 0.5) + 1]
    printf "%.2f %.2f %.2f %.2f %.2f\n", m, lo, hi, a[1], a[n]
  }'
}
row() {  # label, unit scale, values file
  read -r m lo hi mn mx < <(awk -v s="$2" '{print $1 / s}' "$3" | stats)
  printf "  %-26s %9.1f %9.1f-%-9.1f %9.1f-%-9.1f\n" "$1" "$m" "$lo" "$hi" "$mn" "$mx"
  echo "$m" >"$3.median"
}
ratio() {  # label, A median file, B median file, target
  awk -v a="$(cat "$2")" -v b="$(cat "$3")" -v t="$4" -v l="$1" 'BEGIN {
    r = a / b
    printf "  %-26s %9.2f   target at most %.2f: %s\n", l, r, t, (r <= t) ? "met" : "NOT MET"
  }'
}

measure_mode() {  # mode name
  local mode=$1 r out order
  : >"$scratch/$mode.bare.ms"; : >"$scratch/$mode.prog.ms"
  : >"$scratch/$mode.bare.kib"; : >"$scratch/$mode.prog.kib"; : >"$scratch/$mode.ratio"
  local sound=0
  # The finished frames: each program once with a long settle time (which also warms the file
  # cache); the timed runs then count the first read-back that is that frame.
  local bare_hash prog_hash
  bare_hash=$(field frame_hash "$(run --settle 800 -- "$bare")")
  prog_hash=$(field frame_hash "$(run --settle 800 -- "$program")")
  for ((r = 0; r < rounds; r++)); do
    local bare_ms="" prog_ms=""
    if ((r % 2 == 0)); then order="bare prog"; else order="prog bare"; fi
    for who in $order; do
      if [ "$who" = bare ]; then out=$(run --expect "$bare_hash" -- "$bare")
      else out=$(run --expect "$prog_hash" -- "$program"); fi
      field first_frame_ms "$out" >>"$scratch/$mode.$who.ms"
      field peak_kib "$out" >>"$scratch/$mode.$who.kib"
      if [ "$who" = prog ]; then
        prog_ms=$(field first_frame_ms "$out")
        [ "$(field multimedia "$out")" = 1 ] && sound=$((sound + 1))
      else
        bare_ms=$(field first_frame_ms "$out")
      fi
    done
    awk -v p="$prog_ms" -v b="$bare_ms" 'BEGIN {print p / b}' >>"$scratch/$mode.ratio"
  done
  echo "-- $mode: $rounds interleaved rounds; the launcher's runs loaded the sound system in $sound of $rounds"
  printf "  %-26s %9s %-19s %-19s\n" "process start to first frame" "median" "  p25-p75" "  min-max"
  row "bare Qt window (ms)" 1 "$scratch/$mode.bare.ms"
  row "hvlaunch splash (ms)" 1 "$scratch/$mode.prog.ms"
  ratio "ratio of the medians" "$scratch/$mode.prog.ms.median" "$scratch/$mode.bare.ms.median" 1.15
  read -r m lo hi mn mx < <(stats <"$scratch/$mode.ratio")
  printf "  %-26s %9.2f %9.2f-%-9.2f %9.2f-%-9.2f\n" "ratio in each round" "$m" "$lo" "$hi" "$mn" "$mx"
  printf "  %-26s\n" "peak memory, full start"
  row "bare Qt window (MiB)" 1024 "$scratch/$mode.bare.kib"
  row "hvlaunch (MiB)" 1024 "$scratch/$mode.prog.kib"
  ratio "ratio of the medians" "$scratch/$mode.prog.kib.median" "$scratch/$mode.bare.kib.median" 1.35
}

echo "display $DISPLAY, Xvfb 1280x1024x24"
measure_mode "no window manager"

# The main window and both dialogs, opened as a user opens them: "Continue", the flag dialog's
# button, its close box, the tuning dialog's button, its close box.
: >"$scratch/dialogs.kib"
for ((r = 0; r < dialog_rounds; r++)); do
  out=$(run --click 305,364 --click 84,42 --close --click 491,42 --close -- "$program")
  field peak_kib "$out" >>"$scratch/dialogs.kib"
done
echo "-- peak memory after the main window and both dialogs were opened, $dialog_rounds runs"
row "hvlaunch (MiB)" 1024 "$scratch/dialogs.kib"

# Where the launcher's memory goes, step by step (one run, no window manager).
if [ -x "$build/program/hv_memory_steps" ]; then
  echo "-- the launcher's start step by step: memory added (MiB) and time taken (ms)"
  "$build/program/hv_memory_steps" 2>/dev/null | sed 's/^/  /'
fi

if command -v openbox >/dev/null; then
  start_openbox "$scratch" || { echo "openbox did not start"; exit 1; }
  measure_mode "openbox"
else
  echo "-- openbox is missing: no runs under a window manager"
fi
echo "-- runs that failed and were repeated: $(wc -l <"$scratch/failures")"
