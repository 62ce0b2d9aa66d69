#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer and runs every target at once for
# a given time, each from the seeds in fuzz/seeds/<target>. New inputs that reach
# new code go to a corpus outside the repository; every crash, leak, hang or
# sanitizer report is kept as a file in fuzz/crashes/<target>/, which the tests then
# replay for good.
#
#   scripts/fuzz.sh [seconds per target] [target ...]     (default: 600 s, all targets)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(team league_files settings catalogs csv_items zip)
fi
bash scripts/setup.sh --fuzz
# Many short-lived folders: a memory-backed temporary folder when there is one.
if [ -z "${TMPDIR:-}" ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
build=${BB_FUZZ_BUILD_DIR:-build-fuzz}
export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/ccache}
cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" -DBB_SANITIZE=ON -DBB_FUZZ=ON -DBB_GUI=OFF -DBB_TESTS=OFF \
  -DBB_BENCH=OFF >/dev/null
cmake --build "$build" -j "${BB_FUZZ_JOBS:-4}" --target fuzz_targets
corpus=${BB_FUZZ_CORPUS:-$build/corpus}
logs=$build/fuzz-logs
mkdir -p "$logs"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/scripts/lsan.supp}
pids=()
for t in "${targets[@]}"; do
  mkdir -p "$corpus/$t" "fuzz/crashes/$t"
  # Each run a fresh program over folders of its own; a run over 10 s is a hang.
  "$build/fuzz/${t}_fuzz" "$corpus/$t" "fuzz/seeds/$t" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/crashes/$t/" \
    >"$logs/$t.log" 2>&1 &
  pids+=($!)
done
status=0
for k in "${!pids[@]}"; do
  if ! wait "${pids[$k]}"; then
    echo "${targets[$k]}: a fault was found (see $logs/${targets[$k]}.log and fuzz/crashes/${targets[$k]}/)"
    status=1
  fi
done
for t in "${targets[@]}"; do
  echo "== $t"
  grep -E "^stat::(number_of_executed_units|peak_rss_mb)|cov: " "$logs/$t.log" | tail -3 || true
done
exit $status
