#!/usr/bin/env bash
# The long random-use run of the real program under Wine: scripts/soak.sh [ACTIONS] [SEED]
# (default 5000 actions, the test command's seed). A failure prints the seed and the step;
# running this again with the same two numbers replays the same actions.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TRELVIK_BUILD:-$root/build}

"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build/win32" -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" >/dev/null
cmake --build "$build/win32" --target gui_soak -j"${TRELVIK_JOBS:-$(nproc)}"

source "$root/scripts/wine-env.sh" "$build"
ensure_wine_prefix
start_xvfb
trap 'stop_wine_server; stop_xvfb' EXIT
start_wine_server
export TRELVIK_SOAK_ACTIONS=${1:-5000}
[ -n "${2:-}" ] && export TRELVIK_SOAK_SEED=$2
wine "$build/win32/tests/gui/gui_soak.exe"
