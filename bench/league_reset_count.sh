#!/usr/bin/env bash
# Instructions of a league reset with every option over a played league, beside one
# load and save of every team of the same league, in one run of bb_league_reset_count
# (instruction counts are not moved by the machine's load).
#
#   bench/league_reset_count.sh [build-dir] DIR
#
# DIR: the league folder of `season_bench keep DIR`. A Release tree:
#   cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBB_TESTS=OFF -DBB_GUI=OFF -DBB_BENCH=ON
#   cmake --build build-release --target bb_league_reset_count season_bench era_table parks_catalogue
# Needs valgrind.
set -euo pipefail
build=${1:-build-release}
league=${2:?the league folder of season_bench keep DIR}
exe="$build/bench/bb_league_reset_count"
[[ -x "$exe" ]] || { echo "no $exe: build bb_league_reset_count first" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
valgrind --tool=callgrind --callgrind-out-file="$work/cg.out" --collect-atstart=no \
  --toggle-collect='bench::LoadAndSaveEveryTeam*' --toggle-collect='bench::ResetWithEveryOption*' \
  "$exe" "$league" >"$work/stdout" 2>"$work/stderr" || { cat "$work/stderr" >&2; exit 1; }
cat "$work/stdout"
report=$(callgrind_annotate --inclusive=yes "$work/cg.out" 2>/dev/null)
inclusive() { echo "$report" | grep -E "bench::$1[ (]" | head -n 1 | awk '{gsub(",", "", $1); print $1}'; }
teams=$(inclusive LoadAndSaveEveryTeam)
reset=$(inclusive ResetWithEveryOption)
printf 'every team loaded and saved %14s instructions\n' "$teams"
printf 'reset, every option         %14s instructions  %.2f x the team loads and saves\n' "$reset" "$(echo "$reset / $teams" | bc -l)"
