#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs every one of them for a given time,
# all in parallel at low priority. New crashes, hangs and out-of-memory inputs are
# kept as files under fuzz/crashes/<target>/, which the normal test run replays.
#
#   fuzz/run_fuzz.sh [seconds per target, default 600] [target ...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
shift || true
build=${BB_FUZZ_BUILD_DIR:-build-fuzz}
export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/ccache}
cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DBB_FUZZ=ON -DBB_TESTS=OFF -DBB_GUI=OFF -DBB_BENCH=OFF >/dev/null
cmake --build "$build" -j "${BB_FUZZ_JOBS:-4}"
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in fuzz/targets/*_fuzz.cpp; do
    name=$(basename "$f" _fuzz.cpp)
    targets+=("$name")
  done
fi
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
pids=()
for t in "${targets[@]}"; do
  corpus="$build/corpus/$t"
  crashes="fuzz/crashes/$t"
  mkdir -p "$corpus" "$crashes"
  # Seeds are read, never written: new inputs go to the working corpus.
  nice -n 10 "$build/fuzz/fuzz_$t" "$corpus" "fuzz/seeds/$t" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -artifact_prefix="$crashes/" -print_final_stats=1 >"$build/fuzz_$t.log" 2>&1 &
  pids+=($!)
done
status=0
for i in "${!pids[@]}"; do
  if ! wait "${pids[$i]}"; then
    echo "${targets[$i]}: found a fault (see $build/fuzz_${targets[$i]}.log and fuzz/crashes/${targets[$i]}/)"
    status=1
  fi
done
for t in "${targets[@]}"; do
  echo "== $t: $(grep -E '^(#[0-9]+|stat::number_of_executed_units|stat::peak_rss)' "$build/fuzz_$t.log" | tail -3 | tr '\n' ' ')"
  grep -E '^#[0-9]+.*(DONE|cov:)' "$build/fuzz_$t.log" | tail -1 || true
done
exit $status
