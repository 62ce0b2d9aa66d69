#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs every one of them for a given time,
# at most BB_FUZZ_PARALLEL targets at a time (default 3), at the lowest priority.
# New crashes, hangs and out-of-memory inputs are kept as files under
# fuzz/crashes/<target>/, which the normal test run replays.
#
#   fuzz/run_fuzz.sh [seconds per target, default 600] [target ...]
#
# The time is wall-clock time, or with BB_FUZZ_CPU=1 the CPU time each target
# uses (on a busy machine a target at the lowest priority gets less than a core).
# A second run of a target goes on from the corpus the first one built. Each
# target's log is build-fuzz/fuzz_<target>.log; the summary gives the runs, the
# coverage (cov, ft), the runs a second, the CPU time each target used and its
# slowest run. A run counts as a hang after BB_FUZZ_TIMEOUT seconds (default 10) of
# wall-clock time; on a busy machine replay a hang alone before taking it as one. At
# the lowest priority on a machine loaded several times over, a run of a tenth of a
# second was seen to take longer than 10 s of wall-clock time: give such a machine
# a limit of a minute or two.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
shift || true
build=${BB_FUZZ_BUILD_DIR:-build-fuzz}
mkdir -p "$build"
# Every path handed to a fuzzer is absolute: the targets run their loads in a
# current folder of their own.
build=$(cd "$build" && pwd)
here=$(pwd)
parallel=${BB_FUZZ_PARALLEL:-3}
export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/ccache}
# clang 14 (Debian 12's default) crashes on the play driver; clang 16 builds it
# (scripts/setup.sh installs it with its fuzzing runtime).
compiler=${BB_FUZZ_CXX:-}
if [ -z "$compiler" ]; then
  for c in clang++-16 clang++; do
    if command -v "$c" >/dev/null; then compiler=$c; break; fi
  done
fi
# Line tables are all a fault's stack needs, and keep the build a fraction of its
# size with full debugging information.
cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER="$compiler" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -gline-tables-only -DNDEBUG" \
  -DBB_FUZZ=ON -DBB_TESTS=OFF -DBB_GUI=OFF -DBB_BENCH=OFF >/dev/null
nice -n 19 cmake --build "$build" -j "${BB_FUZZ_JOBS:-2}"
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in fuzz/targets/*_fuzz.cpp; do
    targets+=("$(basename "$f" _fuzz.cpp)")
  done
fi
# Each target's world (a few folders of small leagues, written and put back for every
# input) lives in memory where there is room for it: a sync there costs nothing, and
# the disk is spared some millions of small writes.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then
  export TMPDIR=/dev/shm
fi
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

# CPU seconds a process has used so far (user and system).
cpu_seconds() {
  awk -v hz="$(getconf CLK_TCK)" '{print int(($14 + $15) / hz)}' "/proc/$1/stat" 2>/dev/null || echo 0
}

# One target: its own working corpus (the seeds are read, never written); its CPU
# seconds go to <log>.cpu.
run_one() {
  local t=$1 corpus="$build/corpus/$1" crashes="$here/fuzz/crashes/$1" log="$build/fuzz_$1.log"
  mkdir -p "$corpus" "$crashes"
  local limit=$seconds
  # Under a CPU budget the wall time is only a guard against a stalled machine.
  [ "${BB_FUZZ_CPU:-0}" = 1 ] && limit=$((seconds * 20))
  # A run slower than the hang limit is a hang, and only one: libFuzzer keeps no
  # slow inputs of its own below it (they would land among the kept crashes).
  local timeout=${BB_FUZZ_TIMEOUT:-10}
  nice -n 19 "$build/fuzz/fuzz_$t" "$corpus" "$here/fuzz/seeds/$t" \
    -max_total_time="$limit" -timeout="$timeout" -report_slow_units="$timeout" -rss_limit_mb=2048 -max_len=65536 \
    -artifact_prefix="$crashes/" -print_final_stats=1 >"$log" 2>&1 &
  local pid=$! used=0 status=0
  while kill -0 "$pid" 2>/dev/null; do
    used=$(cpu_seconds "$pid")
    if [ "${BB_FUZZ_CPU:-0}" = 1 ] && [ "$used" -ge "$seconds" ]; then
      kill -INT "$pid"
      break
    fi
    sleep 2
  done
  wait "$pid" || status=$?
  # libFuzzer leaves by _exit, so the target's world never removes itself.
  rm -rf "${TMPDIR:-/tmp}/bbfuzz-$t-$pid"
  # 72 is libFuzzer's exit code for a run stopped from outside.
  [ $status -eq 72 ] && status=0
  echo "$used" >"$log.cpu"
  [ $status -eq 0 ] || echo "$t: found a fault (see $log and $crashes/)"
  return $status
}

# A new target starts as soon as one of the running ones ends.
status=0
for t in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$parallel" ]; do wait -n || status=1; done
  run_one "$t" &
done
while [ "$(jobs -rp | wc -l)" -gt 0 ]; do wait -n || status=1; done

# A run whose time ran out while it was still replaying its corpus has no INITED line
# (and no coverage line at all when the corpus is slow): its figures stay "?", and
# the targets after it are still summed up.
for t in "${targets[@]}"; do
  log="$build/fuzz_$t.log"
  runs=$(grep -aE '^stat::number_of_executed_units' "$log" | awk '{print $2}' || true)
  first=$(grep -aE '^#[0-9]+.*INITED.*cov:' "$log" | head -1 || true)
  start_cov=$(sed -nE 's/.*cov: ([0-9]+).*/\1/p' <<<"$first")
  last=$(grep -aE '^#[0-9]+.*cov:' "$log" | tail -1 || true)
  cov=$(sed -nE 's/.*cov: ([0-9]+).*/\1/p' <<<"$last")
  ft=$(sed -nE 's/.*ft: ([0-9]+).*/\1/p' <<<"$last")
  rate=$(sed -nE 's/.*exec\/s: ([0-9]+).*/\1/p' <<<"$last")
  cpu=$(awk '{printf "%.1f", $1 / 60}' "$log.cpu" 2>/dev/null || echo "?")
  # Runs per CPU second: the figure of the target's speed, whatever else the machine runs.
  per_cpu=$(awk -v r="${runs:-0}" '$1 > 0 {printf "%.0f", r / $1}' "$log.cpu" 2>/dev/null)
  slowest=$(grep -aE '^stat::slowest_unit_time_sec' "$log" | awk '{print $2}' || true)
  echo "== $t: ${runs:-?} runs, cov ${start_cov:-?} at start, ${cov:-?} at end, ft ${ft:-?}, ${rate:-?} exec/s, ${per_cpu:-?} runs per CPU second, ${cpu} CPU-minutes, slowest run ${slowest:-?} s"
done
exit $status
