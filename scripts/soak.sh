#!/usr/bin/env bash
# The long random-use run of the real program under Wine: scripts/soak.sh [ACTIONS] [SEED...]
# (default 5000 actions and the test command's seed). Each seed is a run of its own, one after the
# other; at the end one summary per seed: the actions done, the time, and the program's GDI objects,
# windows and working set at the start, once every kind of action has run and half the run is done,
# and at the end. A failure stops that seed's run at its first failing step and prints the seed and
# the step; running this again with the same numbers replays the same actions. The exit status is
# non-zero when any seed failed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TRELVIK_BUILD:-$root/build}

actions=${1:-5000}
[ $# -gt 0 ] && shift
seeds=("$@")
[ ${#seeds[@]} -gt 0 ] || seeds=(default)

"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build/win32" -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" >/dev/null
cmake --build "$build/win32" --target gui_soak -j"${TRELVIK_JOBS:-$(nproc)}"

source "$root/scripts/wine-env.sh" "$build"
ensure_wine_prefix
start_xvfb
logs=$(mktemp -d "${TMPDIR:-/tmp}/trelvik-soak.XXXXXX")
trap 'stop_wine_server; stop_xvfb; rm -rf "$logs"' EXIT
start_wine_server

export TRELVIK_SOAK_ACTIONS=$actions
summary=""
failed=0
for seed in "${seeds[@]}"; do
  if [ "$seed" = default ]; then unset TRELVIK_SOAK_SEED; else export TRELVIK_SOAK_SEED=$seed; fi
  log="$logs/seed-$seed.log"
  echo "== $actions actions, seed $seed"
  status=passed
  wine "$build/win32/tests/gui/gui_soak.exe" 2>&1 | tee "$log" || { status=FAILED; failed=1; }
  summary+="$(grep -a '^soak: ' "$log" | sed 's/^soak: //' || echo "seed $seed: no summary")  [$status]"$'\n'
  grep -aq '^  working set: ' "$log" && summary+="  working set from half the run to the end:$(grep -a '^  working set: ' "$log" | sed 's/^  working set://')"$'\n'
done

echo "== random-use runs"
printf '%s' "$summary"
exit $failed
