#!/usr/bin/env bash
# Runs a Windows program under Wine in the project's prefix (never ~/.wine).
# CMake uses it to run the Win32 tests; the test and run scripts export WINEPREFIX.
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${WINEPREFIX:-}" ]; then
  source "$here/wine-env.sh" "${TRELVIK_BUILD:-$here/../build}"
  ensure_wine_prefix
fi
export WINEARCH=win32
export WINEDEBUG=${WINEDEBUG:--all,err+module,err+winediag}
exec wine "$@"
