#!/usr/bin/env bash
# Instructions of a pick in a 30-team, 40-round computer draft, in its first twenty
# rounds and in its last twenty, against one build of the free-agent pool, all in
# one run of bb_draft_count, which machine load does not move.
#
#   bench/draft_count.sh [build-dir]
#
# Build a Release tree first:
#   cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBB_TESTS=OFF -DBB_GUI=OFF
#   cmake --build build-release --target bb_draft_count
# Needs valgrind.
set -euo pipefail
build=${1:-build-release}
exe="$build/bench/bb_draft_count"
if [[ ! -x "$exe" ]]; then
  echo "no $exe: build the bb_draft_count target first" >&2
  exit 2
fi
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
valgrind --tool=callgrind --callgrind-out-file="$out/run.out" --collect-atstart=no \
  --toggle-collect='bench::DraftFirstHalf*' --toggle-collect='bench::DraftSecondHalf*' \
  --toggle-collect='bench::PoolBuild*' "$exe" >"$out/run.txt" 2>"$out/run.log"
cat "$out/run.txt"
annotated=$(callgrind_annotate --inclusive=yes "$out/run.out" 2>/dev/null)
count() { echo "$annotated" | grep -E "bench::$1[ (]" | head -n 1 | awk '{gsub(",", "", $1); print $1}'; }
early=$(count DraftFirstHalf)
late=$(count DraftSecondHalf)
pool=$(count PoolBuild)
half=600
printf 'pick, rounds 1-20    %14.0f instructions\n' "$(echo "$early / $half" | bc -l)"
printf 'pick, rounds 21-40   %14.0f instructions\n' "$(echo "$late / $half" | bc -l)"
printf 'pool build           %14s instructions\n' "$pool"
printf 'pick / pool build    %14.3f (all 1200 picks)\n' "$(echo "($early + $late) / 1200 / $pool" | bc -l)"
printf 'late / early pick    %14.3f\n' "$(echo "$late / $early" | bc -l)"
