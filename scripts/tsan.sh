#!/usr/bin/env bash
# Builds the tests of the program's threaded paths with ThreadSanitizer and runs them:
# the crew of worker threads and the whole-file cache every thread reads, the
# journal's writer threads, the posting's work handed to the crew, replays of
# seasons on several threads, two Programs playing side by side, auto-play, and the
# internet link between two processes over loopback. A data race or a lock taken in
# two orders stops the run with the sanitizer's report.
#
#   scripts/tsan.sh            (build folder: BB_TSAN_BUILD_DIR, default build-tsan;
#                               parallelism: BB_JOBS, default the processors)
#
# The build is one of its own (the thread sanitizer cannot share one with the address
# sanitizer): with an empty compiler cache it took 29 processor-minutes, build and
# tests (12 min wall at -j4 on a loaded machine), about as much as the CI run's whole
# test build, so the CI run leaves it to machines with the cores for it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
build=${BB_TSAN_BUILD_DIR:-build-tsan}
jobs=${BB_JOBS:-$(nproc)}
export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/ccache}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBB_TSAN=ON -DBB_BENCH=OFF \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" >/dev/null

# Each test program and the suites of it that run threads.
programs=(
  "platform_tests:WorkCrew*:FileBytesCache*:StampCheckScope*"
  "store_tests:Journal*:KeptTeamFiles*:SaveTeam*:TeamSave*:LoadTeam*"
  "engine_tests:TwoPrograms*"
  "bench_tests:ReplayJobs*:ReplayFigures*"
  "game_tests:PostingFixture*:PostingUnit*:PostingSeason*:BoxScoreTest*:RankedLists*:RecordBookFixture*:LeadersFixture*:FilmFixture*"
  "season_tests:AutoPlay*"
  "league_tests:Net*"
)
targets=(netplay_peer)
for entry in "${programs[@]}"; do targets+=("${entry%%:*}"); done
start=$SECONDS
nice -n 19 cmake --build "$build" -j "$jobs" --target "${targets[@]}"
echo "build: $((SECONDS - start)) s"

export QT_QPA_PLATFORM=offscreen
export TSAN_OPTIONS=${TSAN_OPTIONS:-halt_on_error=1:second_deadlock_stack=1:history_size=4}
logs="$build/tsan-logs"
rm -rf "$logs"
mkdir -p "$logs"
start=$SECONDS
status=0
run() {
  local name=$1
  shift
  if "$@" >"$logs/$name.log" 2>&1; then
    local passed
    passed=$(grep -aE '^\[  PASSED  \]' "$logs/$name.log" | sed 's/\[  PASSED  \] //' || true)
    echo "$name: clean${passed:+ ($passed)}"
  else
    echo "$name: FAILED (see $logs/$name.log)"
    grep -aE 'WARNING: ThreadSanitizer|^SUMMARY|\[  FAILED  \]' "$logs/$name.log" | head -5
    return 1
  fi
}
for entry in "${programs[@]}"; do
  program=${entry%%:*}
  filter=${entry#*:}
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || status=1; done
  # Line by line: a test program's last buffered lines were once missing from its log
  # though it ended well, and with them the count of tests that passed.
  run "$program" stdbuf -oL -eL "$build/tests/$program" --gtest_filter="$filter" &
done
while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || status=1; done
run netplay bash tests/netplay/run_netplay.sh "$build/tests/netplay_peer" "$build/netplay_run" &
while [ "$(jobs -rp | wc -l)" -gt 0 ]; do wait -n || status=1; done
echo "tests: $((SECONDS - start)) s"
exit "$status"
