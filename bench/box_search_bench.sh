#!/usr/bin/env bash
# Instructions of one box search, a second search from the headers the first kept
# and one player's game log, beside one plain read of every box file's header, in one
# run of box_search_bench, which machine load does not move.
#
#   bench/box_search_bench.sh [build-dir] DIR
#
# DIR is the league folder a season left: season_bench keep DIR (any number of games).
# Build a Release tree first:
#   cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBB_TESTS=OFF -DBB_GUI=OFF
#   cmake --build build-release --target box_search_bench season_bench era_table parks_catalogue
# Needs valgrind.
set -euo pipefail
build=${1:-build-release}
league=${2:?the league folder of season_bench keep DIR}
exe="$build/bench/box_search_bench"
if [[ ! -x "$exe" ]]; then
  echo "no $exe: build the box_search_bench target first" >&2
  exit 2
fi
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
valgrind --tool=callgrind --callgrind-out-file="$out/run.out" --collect-atstart=no \
  --toggle-collect='bench::ReadEveryHeader*' --toggle-collect='bench::FirstSearch*' \
  --toggle-collect='bench::SecondSearch*' --toggle-collect='bench::OneGameLog*' \
  "$exe" "$league" >"$out/run.txt" 2>"$out/run.log" || { cat "$out/run.txt" "$out/run.log"; exit 1; }
cat "$out/run.txt"
annotated=$(callgrind_annotate --inclusive=yes --threshold=100 "$out/run.out" 2>/dev/null)
count() { echo "$annotated" | grep -E "bench::$1[ ([]" | head -n 1 | awk '{gsub(",", "", $1); print $1}'; }
read=$(count ReadEveryHeader)
first=$(count FirstSearch)
second=$(count SecondSearch)
log=$(count OneGameLog)
printf 'every box header read once  %14s instructions\n' "$read"
printf 'first search                %14s instructions  %.3f x the read\n' "$first" "$(echo "$first / $read" | bc -l)"
printf 'second search               %14s instructions  %.3f x the first\n' "$second" "$(echo "$second / $first" | bc -l)"
printf 'one game log                %14s instructions  %.3f x the read\n' "$log" "$(echo "$log / $read" | bc -l)"
