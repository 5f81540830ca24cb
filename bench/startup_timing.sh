#!/usr/bin/env bash
# Start-up of the program to its splash window on the screen (HV_QUIT_AFTER_SPLASH=1), against a
# bare Qt Widgets window built the same way: median wall time and peak memory over repeated runs.
# Target: at most 1.25 times the bare window in both.
set -euo pipefail
build=${1:-build-bench}
runs=${HV_TIMING_RUNS:-30}
program="$build/program/hvlaunch"
bare="$build/bench/hv_bare_window"
for exe in "$program" "$bare"; do
  [ -x "$exe" ] || { echo "missing $exe (configure with -DHV_BENCH=ON)"; exit 1; }
done
# Without a display the offscreen platform draws the windows; with one, the display does.
[ -n "${DISPLAY:-}" ] || export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export HV_QUIT_AFTER_SPLASH=1

# Prints "<median ms> <median peak KiB>" for runs of a program.
measure() {
  local exe=$1 times=() mems=() start end kib
  "$exe" >/dev/null 2>&1 || true  # warm the file cache
  for ((i = 0; i < runs; i++)); do
    start=$(date +%s%N)
    kib=$(/usr/bin/time -f '%M' "$exe" 2>&1 >/dev/null | tail -n 1)
    end=$(date +%s%N)
    times+=($(((end - start) / 1000)))
    mems+=("$kib")
  done
  local t m
  t=$(printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
  m=$(printf '%s\n' "${mems[@]}" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
  echo "$t $m"
}

read -r bare_us bare_kib < <(measure "$bare")
read -r prog_us prog_kib < <(measure "$program")
awk -v bt="$bare_us" -v bm="$bare_kib" -v pt="$prog_us" -v pm="$prog_kib" -v n="$runs" 'BEGIN {
  rt = pt / bt; rm = pm / bm
  printf "runs: %d each, medians\n", n
  printf "%-22s %10s %14s\n", "", "time (ms)", "peak RSS (KiB)"
  printf "%-22s %10.1f %14d\n", "bare Qt window", bt / 1000, bm
  printf "%-22s %10.1f %14d\n", "hvlaunch to splash", pt / 1000, pm
  printf "%-22s %10.2f %14.2f   (target: at most 1.25)\n", "ratio", rt, rm
  printf "%s\n", (rt <= 1.25 && rm <= 1.25) ? "within target" : "OVER TARGET"
}'
