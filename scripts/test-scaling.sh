#!/usr/bin/env bash
# Runs the display-scaling window tests, the link's hand cursor (whose size follows the scaling)
# and what a screen reader hears (whose locations scale) again at other scalings: for each DPI a
# copy of the project's Wine prefix with LogPixels set before its first start, its own Xvfb
# display and Wine server. Expects a built build/win32 (the test command builds it first).
#   scripts/test-scaling.sh [--screenshots] [DPI ...]     default: 144 192
# --screenshots also saves each dialog as the screen shows it to build/screenshots/scaling/*.png:
# <name>-<dpi>.png in Russian, <name>-en-<dpi>.png in English (each window is tested in both).
# The screen is 1600x1200 here: a laptop panel that is run at 150 % or 200 % has at least that
# many pixels, the bit editor at 64 bits is then one row at 144 DPI and too wide at 192 DPI (two
# rows), and the About window, about 1,000 pixels high at 192 DPI, fits.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TRELVIK_BUILD:-$root/build}
shots=
if [ "${1:-}" = "--screenshots" ]; then
  shots="$build/screenshots/scaling"
  mkdir -p "$shots"
  shift
fi
dpis=("$@")
[ ${#dpis[@]} -gt 0 ] || dpis=(144 192)

source "$root/scripts/wine-env.sh" "$build"
ensure_wine_prefix
base=$WINEPREFIX
trap 'stop_wine_server; stop_xvfb' EXIT
for dpi in "${dpis[@]}"; do
  export WINEPREFIX="$build/wineprefix-$dpi"
  if [ ! -f "$WINEPREFIX/.trelvik-dpi-ready" ]; then
    rm -rf "$WINEPREFIX"
    cp -a "$base" "$WINEPREFIX"
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1 </dev/null
    wineserver -w
    touch "$WINEPREFIX/.trelvik-dpi-ready"
  fi
  echo "== display-scaling window tests at $dpi DPI"
  TRELVIK_SCREEN=1600x1200x24 start_xvfb
  start_wine_server
  if [ -n "$shots" ]; then export TRELVIK_SCREENSHOT_DIR="Z:${shots//\//\\}"; fi
  (cd "$build/win32" && TRELVIK_TEST_DPI=$dpi ctest --output-on-failure -j1 \
                          -R '^(gui_scaling\.|gui_accessibility\.|gui_dialogs\.HyperLinkCursor\.)')
  stop_wine_server
  stop_xvfb
done
if [ -n "$shots" ]; then
  for bmp in "$shots"/*.bmp; do
    convert "$bmp" "${bmp%.bmp}.png" && rm -f "$bmp"
  done
  echo "screenshots in $shots"
fi
