#!/usr/bin/env bash
# Builds the calculator if needed and starts it: under Wine on Linux, directly on Windows.
# Without a display it runs the program on a virtual one, saves a screenshot of the main window,
# prints the screenshot's path and closes the program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TRELVIK_BUILD:-$root/build}
exe="$build/win32/app/trelvik.exe"

case "$(uname -s)" in
  MINGW*|MSYS*|CYGWIN*)
    # On Windows: build with the MinGW compilers on PATH and start the program itself.
    cmake -S "$root" -B "$build/win32" -G "MinGW Makefiles" -DCMAKE_BUILD_TYPE=Release \
          -DTRELVIK_TESTS=OFF >/dev/null
    cmake --build "$build/win32" --target trelvik
    exec "$exe"
    ;;
esac

"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build/win32" -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" >/dev/null
cmake --build "$build/win32" --target trelvik -j"${TRELVIK_JOBS:-$(nproc)}"

source "$root/scripts/wine-env.sh" "$build"
ensure_wine_prefix

if [ -n "${DISPLAY:-}" ]; then
  exec wine "$exe"
fi

start_xvfb
trap 'stop_wine_server; stop_xvfb' EXIT
start_wine_server
wine "$exe" &
program=$!

window=$(timeout 30 xdotool search --sync --onlyvisible --name 'Trelvik v1\.2' | head -n 1) || {
  echo "trelvik: the main window did not appear" >&2
  exit 1
}
sleep 1   # let every control paint
shots="$build/screenshots"
mkdir -p "$shots"
shot="$shots/trelvik-main.png"
import -window "$window" "$shot"
echo "Screenshot of the main window: $shot"

xdotool key --window "$window" Escape || true
for _ in $(seq 1 50); do
  kill -0 "$program" 2>/dev/null || break
  sleep 0.1
done
kill "$program" 2>/dev/null || true
wait "$program" 2>/dev/null || true
