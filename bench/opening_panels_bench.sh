#!/usr/bin/env bash
# Instructions of one paint of the opening page's "High - Team" and "Snapshot" panels
# beside one load of the league's played games from its file, in one run of opening_panels_bench,
# which machine load does not move.
#
#   bench/opening_panels_bench.sh [build-dir] DIR
#
# DIR is the league folder a season left: season_bench keep DIR (any number of games).
# Build a Release tree first:
#   cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBB_TESTS=OFF -DBB_GUI=OFF
#   cmake --build build-release --target opening_panels_bench season_bench era_table parks_catalogue
# Needs valgrind.
set -euo pipefail
build=${1:-build-release}
league=${2:?the league folder of season_bench keep DIR}
exe="$build/bench/opening_panels_bench"
if [[ ! -x "$exe" ]]; then
  echo "no $exe: build the opening_panels_bench target first" >&2
  exit 2
fi
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
valgrind --tool=callgrind --callgrind-out-file="$out/run.out" --collect-atstart=no \
  --toggle-collect='bench::LoadScoresFromFile*' --toggle-collect='bench::PaintHighTeam*' \
  --toggle-collect='bench::PaintSnapshot*' --toggle-collect='bench::PreparePage*' \
  "$exe" "$league" >"$out/run.txt" 2>"$out/run.log" || { cat "$out/run.txt" "$out/run.log"; exit 1; }
cat "$out/run.txt"
annotated=$(callgrind_annotate --inclusive=yes "$out/run.out" 2>/dev/null)
count() { echo "$annotated" | grep -E "bench::$1[ ([]" | head -n 1 | awk '{gsub(",", "", $1); print $1}'; }
load=$(count LoadScoresFromFile)
high=$(count PaintHighTeam)
printf 'the played games loaded from the file %14s instructions\n' "$load"
snap=$(count PaintSnapshot)
prepare=$(count PreparePage)
printf 'a paint of "High - Team"              %14s instructions  %.3f x the load\n' "$high" "$(echo "$high / $load" | bc -l)"
printf 'the page prepared (grids built)       %14s instructions  %.3f x the load\n' "$prepare" "$(echo "$prepare / $load" | bc -l)"
printf 'a paint of "Snapshot"                 %14s instructions  %.3f x the load\n' "$snap" "$(echo "$snap / $load" | bc -l)"
