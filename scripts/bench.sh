#!/usr/bin/env bash
# Runs the benchmarks: the core's hot paths natively (optimised build), then, under Wine on a
# virtual display, the whole program's start-up beside its two floors and its response in the
# running window, each beside its floors, and the opening and repaint of every dialog it opens.
# BENCH_RUNS (default 30) start-ups per program, BENCH_STEPS (default 1000) round trips per
# response figure, BENCH_DIALOG_STEPS (default 40) openings per dialog; BENCH_OTHER, a Windows
# path of another program file (an earlier build, say), joins all three as a column of its own.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TRELVIK_BUILD:-$root/build}
jobs=${TRELVIK_JOBS:-$(nproc)}

"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build/bench" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build/bench" --target bench -j"$jobs"
"$build/bench/bench/bench"

cmake -S "$root" -B "$build/win32" -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" >/dev/null
cmake --build "$build/win32" --target bench_startup bench_response bench_dialogs -j"$jobs"
source "$root/scripts/wine-env.sh" "$build"
ensure_wine_prefix
start_xvfb
trap 'stop_wine_server; stop_xvfb' EXIT
start_wine_server
echo
# Otherwise the stripped release file (scripts/release.sh), when there is one, joins the start-up
# rounds as "other".
windows_path() { local p=$1; echo "Z:${p//\//\\}"; }
program=$(windows_path "$build/win32/app/trelvik.exe")
other=${BENCH_OTHER:-}
release_exe="$build/release/app/trelvik.exe"
if [ -z "$other" ] && [ -f "$release_exe" ]; then
  wine "$build/win32/bench/bench_startup.exe" "${BENCH_RUNS:-30}" "$program" "$(windows_path "$release_exe")"
elif [ -n "$other" ]; then
  wine "$build/win32/bench/bench_startup.exe" "${BENCH_RUNS:-30}" "$program" "$other"
else
  wine "$build/win32/bench/bench_startup.exe" "${BENCH_RUNS:-30}"
fi
echo
if [ -n "$other" ]; then
  wine "$build/win32/bench/bench_response.exe" "${BENCH_STEPS:-1000}" "$program" "$other"
else
  wine "$build/win32/bench/bench_response.exe" "${BENCH_STEPS:-1000}"
fi
echo
if [ -n "$other" ]; then
  wine "$build/win32/bench/bench_dialogs.exe" "${BENCH_DIALOG_STEPS:-40}" "$program" "$other"
else
  wine "$build/win32/bench/bench_dialogs.exe" "${BENCH_DIALOG_STEPS:-40}"
fi
