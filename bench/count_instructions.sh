#!/usr/bin/env bash
# Instructions per headless game, which machine load does not move.
#
#   bench/count_instructions.sh [build-dir] [games] [top]
#
# Build a Release tree first (the era table must be built too), optimised by profile
# feedback as run.sh builds the program:
#   scripts/pgo_build.sh build-release -DBB_TESTS=OFF -DBB_GUI=OFF -- bb_game_count era_table
# or without it, to compare:
#   cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBB_TESTS=OFF
#   cmake --build build-release --target bb_game_count era_table
# The script runs bb_game_count under callgrind in plate-appearance mode and pitch
# by pitch, counting only the instructions spent inside the benchmark's PlayOneGame
# (StartHeadlessGame and PlayHeadlessGame; loading the fixture teams is left out), and prints the count
# per game. With `top` above 0 it also prints that many functions of each profile,
# by their own instructions. Needs valgrind.
#
#   bench/count_instructions.sh [build-dir] roster [redraws]
#
# counts instead the roster window's redraw (bb_roster_redraw_count): one callgrind
# run, the redraws with the opponents' records kept against those reading them
# afresh, each per redraw, and their ratio.
#
#   bench/count_instructions.sh [build-dir] tally [runs]
#
# counts the league's roster analysis over 120 clubs (bb_league_tally_count): one
# callgrind run, the light team load against LoadTeam, each per run, and their ratio.
#
#   bench/count_instructions.sh [build-dir] statcheck [runs]
#
# counts the author's league statistics check over a generated league of 3,600
# players (stat_check_bench): one callgrind run, the check against a plain read of
# the player file, each per run, and their ratio.
set -euo pipefail
build=${1:-build-release}
if [[ "${2:-}" == tally ]]; then
  runs=${3:-3}
  exe="$build/bench/bb_league_tally_count"
  if [[ ! -x "$exe" ]]; then
    echo "no $exe: build the bb_league_tally_count target first" >&2
    exit 2
  fi
  out=$(mktemp -d)
  trap 'rm -rf "$out"' EXIT
  valgrind --tool=callgrind --callgrind-out-file="$out/tally.out" "$exe" "$runs" >"$out/tally.txt" 2>"$out/tally.log"
  inclusive() {
    callgrind_annotate --inclusive=yes "$out/tally.out" 2>/dev/null | grep -E "bench::$1\(" | head -n 1 |
      awk '{gsub(",", "", $1); print $1}'
  }
  light=$(inclusive TallyLight)
  full=$(inclusive TallyLoadTeam)
  printf '%s\n' "$(cat "$out/tally.txt")"
  printf 'light    instructions/league %.3f M\n' "$(echo "$light / $runs / 1000000" | bc -l)"
  printf 'LoadTeam instructions/league %.3f M\n' "$(echo "$full / $runs / 1000000" | bc -l)"
  printf 'LoadTeam / light %.3f\n' "$(echo "$full / $light" | bc -l)"
  exit 0
fi
if [[ "${2:-}" == statcheck ]]; then
  runs=${3:-3}
  exe="$build/bench/stat_check_bench"
  if [[ ! -x "$exe" ]]; then
    echo "no $exe: build the stat_check_bench target first" >&2
    exit 2
  fi
  out=$(mktemp -d)
  trap 'rm -rf "$out"' EXIT
  valgrind --tool=callgrind --callgrind-out-file="$out/check.out" "$exe" "$runs" >"$out/check.txt" 2>"$out/check.log"
  inclusive() {
    callgrind_annotate --inclusive=yes "$out/check.out" 2>/dev/null | grep -E "bench::$1\(" | head -n 1 |
      awk '{gsub(",", "", $1); print $1}'
  }
  plain=$(inclusive ReadPlayerFile)
  check=$(inclusive StatCheckRuns)
  printf '%s\n' "$(cat "$out/check.txt")"
  printf 'player file read  instructions/run %.3f M\n' "$(echo "$plain / $runs / 1000000" | bc -l)"
  printf 'league stat check instructions/run %.3f M\n' "$(echo "$check / $runs / 1000000" | bc -l)"
  printf 'check / read %.3f\n' "$(echo "$check / $plain" | bc -l)"
  exit 0
fi
if [[ "${2:-}" == roster ]]; then
  redraws=${3:-20}
  exe="$build/bench/bb_roster_redraw_count"
  if [[ ! -x "$exe" ]]; then
    echo "no $exe: build the bb_roster_redraw_count target first" >&2
    exit 2
  fi
  out=$(mktemp -d)
  trap 'rm -rf "$out"' EXIT
  valgrind --tool=callgrind --callgrind-out-file="$out/roster.out" "$exe" "$redraws" >"$out/roster.txt" 2>"$out/roster.log"
  inclusive() {
    callgrind_annotate --inclusive=yes "$out/roster.out" 2>/dev/null | grep -E "bench::$1\(" | head -n 1 |
      awk '{gsub(",", "", $1); print $1}'
  }
  cached=$(inclusive RedrawCached)
  uncached=$(inclusive RedrawUncached)
  printf '%s\n' "$(cat "$out/roster.txt")"
  printf 'cached   instructions/redraw %.3f M\n' "$(echo "$cached / $redraws / 1000000" | bc -l)"
  printf 'uncached instructions/redraw %.3f M\n' "$(echo "$uncached / $redraws / 1000000" | bc -l)"
  printf 'uncached / cached %.3f\n' "$(echo "$uncached / $cached" | bc -l)"
  exit 0
fi
games=${2:-50}
top=${3:-0}
exe="$build/bench/bb_game_count"
if [[ ! -x "$exe" ]]; then
  echo "no $exe: build the bb_game_count target first" >&2
  exit 2
fi
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for mode in pa pitch; do
  valgrind --tool=callgrind --callgrind-out-file="$out/$mode.out" \
    --toggle-collect='bench::PlayOneGame*' \
    "$exe" "$mode" "$games" >"$out/$mode.txt" 2>"$out/$mode.log"
  total=$(awk '/^totals:/ {print $2}' "$out/$mode.out")
  printf '%-6s %s  instructions/game %.2f M\n' "$mode" "$(cat "$out/$mode.txt")" \
    "$(echo "$total / $games / 1000000" | bc -l)"
  if [[ "$top" -gt 0 ]]; then
    # head closes the pipe early; that is not a failure
    callgrind_annotate --inclusive=no "$out/$mode.out" 2>/dev/null | grep -E '^ *[0-9,]+ ' | head -n "$top" || true
  fi
done
