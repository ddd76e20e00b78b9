#!/usr/bin/env bash
# Runs the Win32 tests (with --all: the whole test command) several times and counts, per test,
# how often it failed, with its failure lines. A race shows on some runs only, and often only
# on a few cores, idle or busy:
#   scripts/test-repeat.sh [runs] [--cores N|LIST] [--busy] [--all] [-- ctest arguments]
#     runs       how many runs (default 3)
#     --cores    pin everything (Xvfb, the Wine server, the build, the tests) to N cores (the
#                last N of the machine) or to a taskset list such as 12,13 or 4-5
#     --busy     a CPU burner (stress-ng) on the same cores, one worker per core, for the whole time
#     --all      run scripts/test.sh each time instead of the Win32 tests alone
#     -- ...     ctest arguments for the Win32 tests, e.g. -- -R gui_resize
# Everything is built once before the runs. No run is repeated and no failure is dropped: the
# exit status is non-zero when any run failed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TRELVIK_BUILD:-$root/build}

runs=3
cores=
busy=0
all=0
ctestArgs=()
while [ $# -gt 0 ]; do
  case "$1" in
    --cores) cores=${2:?--cores needs a count or a list}; shift 2 ;;
    --busy) busy=1; shift ;;
    --all) all=1; shift ;;
    --) shift; ctestArgs=("$@"); break ;;
    [0-9]*) runs=$1; shift ;;
    *) echo "usage: $0 [runs] [--cores N|LIST] [--busy] [--all] [-- ctest arguments]" >&2; exit 2 ;;
  esac
done

"$root/scripts/install-deps.sh"

# Pinned from here on: every process this script starts inherits the set.
if [ -n "$cores" ]; then
  if [[ "$cores" =~ ^[0-9]+$ ]]; then
    total=$(nproc --all)
    [ "$cores" -ge 1 ] && [ "$cores" -le "$total" ] || { echo "trelvik: --cores $cores: 1..$total" >&2; exit 2; }
    cores="$((total - cores))-$((total - 1))"
  fi
  taskset -pc "$cores" $$ >/dev/null
fi
count=$(nproc)
export TRELVIK_JOBS=${TRELVIK_JOBS:-$count}
echo "== $runs run(s) on cores $(taskset -pc $$ | sed 's/.*: //') ($count)$([ $busy -eq 1 ] && echo ', beside a CPU burner')"

logs=$(mktemp -d "${TMPDIR:-/tmp}/trelvik-repeat.XXXXXX")
burner=
cleanup() {
  if [ -n "$burner" ]; then
    kill "$burner" 2>/dev/null || true
    wait "$burner" 2>/dev/null || true
  fi
}
trap cleanup EXIT

echo "== build (once)"
buildStart=$(date +%s)
if [ $all -eq 1 ]; then
  # The test command builds what it tests; a first build here keeps the runs alike.
  cmake -S "$root" -B "$build/native" -DCMAKE_BUILD_TYPE=Debug -DTRELVIK_SANITIZE=ON >/dev/null
  cmake --build "$build/native" -j"$TRELVIK_JOBS" >"$logs/build.log" 2>&1 || { tail -30 "$logs/build.log"; exit 1; }
fi
cmake -S "$root" -B "$build/win32" -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" >/dev/null
cmake --build "$build/win32" -j"$TRELVIK_JOBS" >>"$logs/build.log" 2>&1 || { tail -30 "$logs/build.log"; exit 1; }
echo "build: $(( $(date +%s) - buildStart )) s"

if [ $busy -eq 1 ]; then
  stress-ng --cpu "$count" --timeout 0 --quiet &
  burner=$!
fi

failedRuns=0
for run in $(seq 1 "$runs"); do
  log="$logs/run-$run.log"
  start=$(date +%s)
  command=("$root/scripts/test-win32.sh" ${ctestArgs[@]+"${ctestArgs[@]}"})
  [ $all -eq 1 ] && command=("$root/scripts/test.sh")
  # Each line with the time it came, so that the stages can be timed.
  set +e
  "${command[@]}" 2>&1 | while IFS= read -r line; do printf '%(%T)T %s\n' -1 "$line"; done >"$log"
  status=${PIPESTATUS[0]}
  set -e
  summary=$(grep -E 'tests passed|Errors while running' "$log" | sed 's/^[0-9:]* //' | tr '\n' ' ' || true)
  echo "run $run: exit $status, $(( $(date +%s) - start )) s; ${summary:-no test summary}"
  [ $all -eq 1 ] && grep -E '^[0-9:]+ == ' "$log" | sed 's/^/  /'
  [ $status -eq 0 ] || failedRuns=$((failedRuns + 1))
done

echo "== failures per test ($runs runs, logs in $logs)"
# ctest lists each failed test as "<n> - <name> (Failed|Timeout|...)" under "The following tests
# FAILED:" (skipped tests have a list of their own, "did not run", which does not count).
for run in $(seq 1 "$runs"); do
  sed -n '/The following tests FAILED:/,/Errors while running/p' "$logs/run-$run.log" |
    sed -n 's/^[0-9:]* [[:space:]]*[0-9]* - \([^ ]*\) .*/\1/p'
done | sort | uniq -c | sort -rn >"$logs/failed.txt"
if [ ! -s "$logs/failed.txt" ]; then
  echo "no test failed"
else
  while read -r times name; do
    echo "$name: failed in $times of $runs runs"
    for run in $(seq 1 "$runs"); do
      # The test's output follows its result line: gtest's failure lines, from the first
      # failure to the test's end.
      awk -v name="$name" -v run="$run" '
        index($0, "Test #") && index($0, ": " name " ") && !/ Passed / { inside = 1; next }
        { sub(/^[0-9:]+ /, "") }
        inside && (/^ *Start +[0-9]+: / || /^\[  FAILED  \]/ || /tests (passed|failed)/) { inside = 0; shown = 0 }
        inside && /: Failure$|error: / { shown = 1 }
        inside && shown { print "  run " run ": " $0 }
' "$logs/run-$run.log" | head -20
    done
  done <"$logs/failed.txt"
fi
[ $failedRuns -eq 0 ] || { echo "$failedRuns of $runs runs failed" >&2; exit 1; }
