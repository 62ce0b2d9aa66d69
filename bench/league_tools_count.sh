#!/usr/bin/env bash
# Instructions of the league-wide statistics reset and of a model of a played league,
# beside one plain read and write of its player files, all in one run of
# bb_league_tools_count, which machine load does not move.
#
#   bench/league_tools_count.sh [build-dir] DIR
#
# DIR is the league folder a season left: season_bench keep DIR (any number of games).
# Build a Release tree first:
#   cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBB_TESTS=OFF -DBB_GUI=OFF
#   cmake --build build-release --target bb_league_tools_count season_bench era_table parks_catalogue
# Needs valgrind.
set -euo pipefail
build=${1:-build-release}
league=${2:?the league folder of season_bench keep DIR}
exe="$build/bench/bb_league_tools_count"
if [[ ! -x "$exe" ]]; then
  echo "no $exe: build the bb_league_tools_count target first" >&2
  exit 2
fi
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
valgrind --tool=callgrind --callgrind-out-file="$out/run.out" --collect-atstart=no \
  --toggle-collect='bench::PlainPlayerFiles*' --toggle-collect='bench::ZeroLeague*' \
  --toggle-collect='bench::ModelLeagueRun*' "$exe" "$league" >"$out/run.txt" 2>"$out/run.log"
cat "$out/run.txt"
annotated=$(callgrind_annotate --inclusive=yes "$out/run.out" 2>/dev/null)
count() { echo "$annotated" | grep -E "bench::$1[ (]" | head -n 1 | awk '{gsub(",", "", $1); print $1}'; }
plain=$(count PlainPlayerFiles)
zero=$(count ZeroLeague)
model=$(count ModelLeagueRun)
printf 'player files read and written %14s instructions\n' "$plain"
printf 'ZeroStats                     %14s instructions  %.2f x the player files\n' "$zero" "$(echo "$zero / $plain" | bc -l)"
printf 'ModelLeague                   %14s instructions  %.2f x the player files\n' "$model" "$(echo "$model / $plain" | bc -l)"
