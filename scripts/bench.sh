#!/usr/bin/env bash
# Runs the benchmarks: the core's hot paths natively (optimised build), then the whole program's
# start and close under Wine on a virtual display.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TRELVIK_BUILD:-$root/build}
jobs=$(nproc)

"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build/bench" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build/bench" --target bench -j"$jobs"
"$build/bench/bench/bench"

cmake -S "$root" -B "$build/win32" -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" >/dev/null
cmake --build "$build/win32" --target bench_startup -j"$jobs"
source "$root/scripts/wine-env.sh" "$build"
ensure_wine_prefix
start_xvfb
trap 'stop_wine_server; stop_xvfb' EXIT
start_wine_server
wine "$build/win32/bench/bench_startup.exe" 20
