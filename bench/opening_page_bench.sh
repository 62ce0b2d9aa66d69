#!/usr/bin/env bash
# Instructions of one preparation of the opening page, and of one paint of it with
# each kind of grid under the standings, beside one read and decode of the league's
# two player files, in one run of opening_page_bench, which machine load
# does not move. The page is prepared twice; the second preparation (nothing left to
# repair) is the one compared, the first is printed too.
#
#   bench/opening_page_bench.sh [build-dir] DIR
#
# DIR is the league folder a season left: season_bench keep DIR (any number of games).
# Build a Release tree first:
#   cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBB_TESTS=OFF -DBB_GUI=OFF
#   cmake --build build-release --target opening_page_bench season_bench era_table parks_catalogue
# Needs valgrind.
set -euo pipefail
build=${1:-build-release}
league=${2:?the league folder of season_bench keep DIR}
exe="$build/bench/opening_page_bench"
if [[ ! -x "$exe" ]]; then
  echo "no $exe: build the opening_page_bench target first" >&2
  exit 2
fi
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
valgrind --tool=callgrind --callgrind-out-file="$out/run.out" --collect-atstart=no \
  --toggle-collect='bench::ReadBothPlayerFiles*' --toggle-collect='bench::PrepareFirst*' \
  --toggle-collect='bench::PrepareAgain*' --toggle-collect='bench::PaintRecentGames*' \
  --toggle-collect='bench::PaintUpcomingGames*' \
  "$exe" "$league" >"$out/run.txt" 2>"$out/run.log" || { cat "$out/run.txt" "$out/run.log"; exit 1; }
cat "$out/run.txt"
annotated=$(callgrind_annotate --inclusive=yes "$out/run.out" 2>/dev/null)
count() { echo "$annotated" | grep -E "bench::$1[ ([]" | head -n 1 | awk '{gsub(",", "", $1); print $1}'; }
read=$(count ReadBothPlayerFiles)
first=$(count PrepareFirst)
again=$(count PrepareAgain)
printf 'both player files read and decoded   %14s instructions\n' "$read"
printf 'first preparation                    %14s instructions  %.3f x the read\n' "$first" "$(echo "$first / $read" | bc -l)"
printf 'a preparation with nothing to repair %14s instructions  %.3f x the read\n' "$again" "$(echo "$again / $read" | bc -l)"
recent=$(count PaintRecentGames)
upcoming=$(count PaintUpcomingGames)
printf 'a paint with the recent games        %14s instructions  %.3f x the read\n' "$recent" "$(echo "$recent / $read" | bc -l)"
printf 'a paint with the upcoming games      %14s instructions  %.3f x the read\n' "$upcoming" "$(echo "$upcoming / $read" | bc -l)"
