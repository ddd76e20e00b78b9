#!/usr/bin/env bash
# Runs the window tests that need a window manager (ctest label window-manager: keep on top
# among other programs' windows) on an Xvfb display of their own with Debian's openbox running,
# in a copy of the project's Wine prefix that keeps Wine's default managed windows (the rest of
# the suite runs without a window manager, its prefix set to Managed=N). Expects a built
# build/win32; ctest arguments narrow the group, e.g. -R KeepOnTop.
#   scripts/test-wm.sh [ctest arguments]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TRELVIK_BUILD:-$root/build}

source "$root/scripts/wine-env.sh" "$build"
use_managed_prefix
cd "$build/win32"
# None of the group among the tests asked for: no display to start.
listed=$(ctest -N -L '^window-manager$' "$@" 2>/dev/null || true)
if ! grep -q '^Total Tests: [1-9]' <<<"$listed"; then
  exit 0
fi
echo "== window tests under a window manager (openbox, managed windows)"
start_xvfb
trap 'stop_wine_server; stop_window_manager; stop_xvfb' EXIT
start_window_manager
start_wine_server
# One at a time: the window tests move the real mouse and keyboard focus of the display.
ctest --output-on-failure -j1 -L '^window-manager$' "$@"
