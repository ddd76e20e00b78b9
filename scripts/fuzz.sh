#!/usr/bin/env bash
# Builds the fuzz targets (native clang, libFuzzer, AddressSanitizer and UBSan) and runs each of
# them for a while. A crash, a leak, undefined behaviour or a difference from a target's reference
# stops that target; the input that did it is saved as build/fuzz/crash-*.
#
#   bash scripts/fuzz.sh              every target, 60 s each, all at once
#   bash scripts/fuzz.sh 600 ParseHex one target, 10 minutes
#   bash scripts/fuzz.sh --configure-only   build only (scripts/test.sh runs them briefly)
#
# Corpus entries that found new code paths are kept in build/fuzz/fuzz/corpus/<target> and are
# read again by the next run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TRELVIK_BUILD:-$root/build}
jobs=${TRELVIK_JOBS:-$(nproc)}

"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build/fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRELVIK_FUZZ=ON \
      -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
      -DTRELVIK_FUZZ_SECONDS="${TRELVIK_FUZZ_SECONDS:-3}" >/dev/null
cmake --build "$build/fuzz" -j"$jobs"
[ "${1:-}" = "--configure-only" ] && exit 0

seconds=${1:-60}
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(ParseDec ParseHex ParseBin TextToInt FormatBin RunCommand MemoryProfile CodeLiteral FloatText32 FloatText64
           SignedDec)
fi

cd "$build/fuzz"
pids=()
for t in "${targets[@]}"; do
  args=(-max_total_time="$seconds" -print_final_stats=1 -max_len=1024)
  [ -f "$root/fuzz/$t.dict" ] && args+=(-dict="$root/fuzz/$t.dict")
  inputs=("fuzz/corpus/$t")
  [ -d "$root/fuzz/seeds/$t" ] && inputs+=("$root/fuzz/seeds/$t")
  mkdir -p "fuzz/corpus/$t"
  "./fuzz/fuzz_$t" "${args[@]}" "${inputs[@]}" >"fuzz-$t.log" 2>&1 &
  pids+=($!)
done
status=0
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  if wait "${pids[$i]}"; then
    echo "$t: $(grep -E '^Done [0-9]+ runs' "fuzz-$t.log" || echo 'finished')"
  else
    status=1
    echo "$t: FAILED (see $build/fuzz/fuzz-$t.log)"
    grep -E 'check failed|ERROR|runtime error|SUMMARY' "fuzz-$t.log" | head -10
  fi
done
exit $status
