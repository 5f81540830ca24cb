#!/usr/bin/env bash
# Runs the benchmarks of a build folder: the Google Benchmark program, then every timing script.
set -euo pipefail
build=${1:-build-bench}
here=$(dirname "$0")
"$build/bench/hv_bench" --benchmark_counters_tabular=true
for script in "$here"/*_timing.sh; do
  [ -e "$script" ] || continue
  echo "== $(basename "$script") =="
  bash "$script" "$build"
done
