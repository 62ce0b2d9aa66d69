#!/usr/bin/env bash
# Instructions of building every batting and pitching leader board once (and the
# fielding boards of the nine positions, both award races, one custom report and the
# leaders by date over the whole season from its box files), beside one
# read and decode of the league's player files and team records, in one run of
# bb_leader_boards_count, which machine load does not move. The run also builds the
# boards a second time with the league folder moved away, which must give the same
# lines (the boards read no file).
#
#   bench/leader_boards_count.sh [build-dir] DIR
#
# DIR is the league folder a season left: season_bench keep DIR (any number of games).
# Build a Release tree first:
#   cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBB_TESTS=OFF -DBB_GUI=OFF
#   cmake --build build-release --target bb_leader_boards_count season_bench era_table parks_catalogue
# Needs valgrind.
set -euo pipefail
build=${1:-build-release}
league=${2:?the league folder of season_bench keep DIR}
exe="$build/bench/bb_leader_boards_count"
if [[ ! -x "$exe" ]]; then
  echo "no $exe: build the bb_leader_boards_count target first" >&2
  exit 2
fi
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
valgrind --tool=callgrind --callgrind-out-file="$out/run.out" --collect-atstart=no \
  --toggle-collect='bench::ReadAndDecode*' --toggle-collect='bench::BuildBoards*' --toggle-collect='bench::BuildStandings*' \
  --toggle-collect='bench::BuildFieldingBoards*' --toggle-collect='bench::BuildRaces*' \
  --toggle-collect='bench::BuildCustomReport*' --toggle-collect='bench::RefreshLeadersByDateOnce*' \
  "$exe" "$league" >"$out/run.txt" 2>"$out/run.log"
cat "$out/run.txt"
# Every function, however small its share (the default threshold leaves out the last 1 %).
annotated=$(callgrind_annotate --inclusive=yes --threshold=100 "$out/run.out" 2>/dev/null)
count() { echo "$annotated" | grep -E "bench::$1[ ([]" | head -n 1 | awk '{gsub(",", "", $1); print $1}'; }
read=$(count ReadAndDecode)
boards=$(count BuildBoards)
# BuildBoards runs twice; half its count is one build.
one=$(echo "$boards / 2" | bc)
printf 'player files and teams read and decoded %14s instructions\n' "$read"
printf 'every board built once                  %14s instructions  %.3f x the read\n' "$one" "$(echo "$one / $read" | bc -l)"
standings=$(count BuildStandings)
standingsOne=$(echo "$standings / 2" | bc)
printf 'the replay standings built once         %14s instructions  %.3f x the read\n' "$standingsOne" "$(echo "$standingsOne / $read" | bc -l)"
fielding=$(count BuildFieldingBoards)
onefield=$(echo "$fielding / 2" | bc)
printf 'the nine fielding builds once           %14s instructions  %.3f x the read\n' "$onefield" "$(echo "$onefield / $read" | bc -l)"
races=$(count BuildRaces)
oneraces=$(echo "$races / 2" | bc)
printf 'both award races built once             %14s instructions  %.3f x the read\n' "$oneraces" "$(echo "$oneraces / $read" | bc -l)"
custom=$(count BuildCustomReport)
printf 'one custom report (General, 50 deep)    %14s instructions  %.3f x the read\n' "$custom" "$(echo "$custom / $read" | bc -l)"
bydate=$(count RefreshLeadersByDateOnce)
printf 'leaders by date over the whole season   %14s instructions  %.3f x the read\n' "$bydate" "$(echo "$bydate / $read" | bc -l)"
