#!/usr/bin/env bash
# Runs the benchmarks of a build folder: the Google Benchmark programs (in memory, then through
# the real host platform on disk), then every timing script.
set -euo pipefail
build=${1:-build-bench}
here=$(dirname "$0")
"$build/bench/hv_bench" --benchmark_counters_tabular=true
if [ -x "$build/bench/hv_host_bench" ]; then
  # Its files go to a folder below the build folder, on the disk the user's files are on.
  (cd "$build" && ./bench/hv_host_bench --benchmark_counters_tabular=true)
fi
for script in "$here"/*_timing.sh; do
  [ -e "$script" ] || continue
  echo "== $(basename "$script") =="
  bash "$script" "$build"
done
